
// The chart page asks its loader for "echarts/chart/pie" beside "echarts", both
// from this one file. The ECharts build holds every chart and defines itself as
// the file's anonymous module, and the loader fetches a file once, so the pie
// chart's name is defined here as the same module.
define('echarts/chart/pie', ['echarts'], function (echarts) { return echarts; });
