// SPDX-License-Identifier: GPL-3.0-or-later
// The served site keeps itself for use without a network: its service
// worker caches every file on the first visit.
(function () {
  'use strict';
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('service_worker.js').catch(function (error) {
      console.warn('The page cannot be kept for use offline: ' + error.message);
    });
  });
})();
