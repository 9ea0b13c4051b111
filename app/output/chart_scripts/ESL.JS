/*
 * ESL.JS: the chart page's module loader, a small AMD loader of TarvelStock's
 * own. The page beside it asks for no more than this:
 *   require.config({paths: {id: 'path', ...}})  where a module id's file lies
 *                                               (relative to the page, ".js" added)
 *   require([ids], callback)                    loads the ids' files and calls back
 *                                               with their modules, in order
 *   define([id,] [deps,] factory)               a module, named or anonymous
 * A file is loaded once, by one script element, however many ids map to it: the
 * chart module file answers both 'echarts' and 'echarts/chart/pie'. An anonymous
 * module belongs to the file whose script ran it; the load event of that script
 * comes right after it ran (in the browser control's edge mode as elsewhere), so
 * the module waiting at that moment is the file's. Written for ES5 browsers.
 */
(function (global) {
    var paths = {};
    var modules = {};      // id -> {value, ready, waiting: [callbacks]}
    var files = {};        // url -> {loaded, anonymous module or null, waiting: [callbacks]}
    var pendingAnonymous = [];

    function hasOwn(object, key) {
        return Object.prototype.hasOwnProperty.call(object, key);
    }

    function urlOf(id) {
        var path = hasOwn(paths, id) ? paths[id] : id;
        return /\.js$/i.test(path) ? path : path + '.js';
    }

    function moduleRecord(id) {
        if (!hasOwn(modules, id)) modules[id] = {value: undefined, ready: false, waiting: []};
        return modules[id];
    }

    function settle(record, value) {
        record.value = value;
        record.ready = true;
        var waiting = record.waiting;
        record.waiting = [];
        for (var i = 0; i < waiting.length; i++) waiting[i](value);
    }

    // Calls back with the values of every id, in order, once all are ready.
    function whenAll(ids, context, done) {
        var values = new Array(ids.length);
        var left = ids.length;
        if (left === 0) {
            done(values);
            return;
        }
        function take(index) {
            return function (value) {
                values[index] = value;
                if (--left === 0) done(values);
            };
        }
        for (var i = 0; i < ids.length; i++) resolve(ids[i], context, take(i));
    }

    // A module's value, given to `done` when it is ready: 'require', 'exports'
    // and 'module' are the defining module's own; any other id is a defined
    // module or comes from its file.
    function resolve(id, context, done) {
        if (id === 'require') return done(global.require);
        if (id === 'exports') return done(context.exports);
        if (id === 'module') return done(context);
        var record = moduleRecord(id);
        if (record.ready) return done(record.value);
        record.waiting.push(done);
        load(urlOf(id), id);
    }

    function runFactory(deps, factory, whenDone) {
        var context = {exports: {}};
        whenAll(deps, context, function (values) {
            var value = typeof factory === 'function' ? factory.apply(global, values) : factory;
            whenDone(value !== undefined ? value : context.exports);
        });
    }

    // Once the file ran: an id it did not define by name is its anonymous module.
    function fileDone(file, id) {
        var record = moduleRecord(id);
        if (record.ready || hasOwn(record, 'named')) return;
        if (file.anonymous === null) {
            if (global.console) global.console.error('ESL.JS: ' + file.url + ' defines no module ' + id);
            return;
        }
        file.anonymous.then(function (value) {
            settle(record, value);
        });
    }

    function load(url, id) {
        if (hasOwn(files, url)) {
            var known = files[url];
            if (known.loaded) fileDone(known, id);
            else if (known.ids.indexOf(id) < 0) known.ids.push(id);
            return;
        }
        var file = {url: url, loaded: false, anonymous: null, ids: [id]};
        files[url] = file;
        var script = document.createElement('script');
        script.type = 'text/javascript';
        script.charset = 'utf-8';
        script.async = true;
        script.onload = function () {
            script.onload = script.onerror = null;
            file.loaded = true;
            var defined = pendingAnonymous;
            pendingAnonymous = [];
            if (defined.length > 0) file.anonymous = defined[0];
            for (var i = 0; i < file.ids.length; i++) fileDone(file, file.ids[i]);
        };
        script.onerror = function () {
            script.onload = script.onerror = null;
            if (global.console) global.console.error('ESL.JS: cannot load ' + url);
        };
        script.src = url;
        (document.head || document.getElementsByTagName('head')[0]).appendChild(script);
    }

    // An anonymous module's value, asked for once its file is known.
    function deferred(deps, factory) {
        var started = false, callbacks = [], ready = false, result;
        return {
            then: function (callback) {
                if (ready) return callback(result);
                callbacks.push(callback);
                if (started) return;
                started = true;
                runFactory(deps, factory, function (value) {
                    ready = true;
                    result = value;
                    for (var i = 0; i < callbacks.length; i++) callbacks[i](value);
                });
            }
        };
    }

    function define(id, deps, factory) {
        if (typeof id !== 'string') {
            factory = deps;
            deps = id;
            id = null;
        }
        if (Object.prototype.toString.call(deps) !== '[object Array]') {
            factory = deps;
            deps = typeof factory === 'function' ? ['require', 'exports', 'module'] : [];
            if (typeof factory === 'function' && factory.length < 3) deps = deps.slice(0, factory.length);
        }
        if (id === null) {
            pendingAnonymous.push(deferred(deps, factory));
            return;
        }
        var record = moduleRecord(id);
        record.named = true;
        runFactory(deps, factory, function (value) {
            settle(record, value);
        });
    }
    define.amd = {};

    function require(ids, callback) {
        if (typeof ids === 'string') {
            var record = modules[ids];
            if (!record || !record.ready) throw new Error('ESL.JS: module ' + ids + ' is not loaded');
            return record.value;
        }
        whenAll(ids, {exports: {}}, function (values) {
            if (typeof callback === 'function') callback.apply(global, values);
        });
    }
    require.config = function (options) {
        var given = options && options.paths;
        if (!given) return;
        for (var id in given) {
            if (hasOwn(given, id)) paths[id] = given[id];
        }
    };

    global.define = define;
    global.require = require;
})(this);
