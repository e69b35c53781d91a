// Built and run by the browser build's configuration (cmake/WebBuild.cmake) with the page's code
// flags: a small struct passed by value through a call in tail position must reach the callee
// intact, as a tapped button's Ref<RectTransform> has to. Exits 0 when it does.

struct Handle {
    int* target;
    unsigned index;
    unsigned generation;
};

int value = 7;
volatile unsigned wanted = 3;

__attribute__((noinline)) bool Intact(const Handle& h) {
    return h.target == &value && h.index == wanted && h.generation == wanted + 2;
}

// Its own frame lies where the caller's was; the scratch fills it before the argument is read.
__attribute__((noinline)) int Receive(Handle h) {
    volatile unsigned char scratch[128];
    for (volatile unsigned char& b : scratch)
        b = 0xAA;
    return Intact(h) ? 0 : 1;
}

__attribute__((noinline)) int Forward(Handle h) {
    return Receive(h);
}

int main() {
    return Forward(Handle{&value, wanted, wanted + 2});
}
