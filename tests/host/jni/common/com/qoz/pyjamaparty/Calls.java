package com.qoz.pyjamaparty;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

// What the library called on the host, as "method:argument".
public class Calls {
    public static final List<String> recorded = Collections.synchronizedList(new ArrayList<>());
}
