// The engine, compiled to WebAssembly: every rule the page applies to what is typed or pasted,
// and every figure it shows, come from it. The page's build puts the WebAssembly in the page as
// gzip in base64, in a script element that is data, not code (#engine-wasm); it is inflated
// here and compiled as it inflates, and the engine fetches nothing.
import createEngine from './tallyrun_engine.js';

export async function loadEngine() {
    const text = atob(document.getElementById('engine-wasm').textContent);
    const packed = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) packed[i] = text.charCodeAt(i);
    const inflated = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
    const wasm = new Response(inflated, {headers: {'Content-Type': 'application/wasm'}});
    let failed;
    const compiled = new Promise((resolve, reject) => { failed = reject; });
    const engine = createEngine({
        instantiateWasm(imports, receive) {
            WebAssembly.instantiateStreaming(wasm, imports)
                .then(({instance, module}) => receive(instance, module), failed);
            return {};
        },
    });
    return Promise.race([engine, compiled]);
}
