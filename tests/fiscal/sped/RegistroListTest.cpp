#include "fiscal/sped/RegistroList.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

struct TItem {
  std::string Texto;  // longer than a short string keeps in place
  int Numero = 0;
};

struct TRecusado {
  TRecusado() {
    if (Recusa) throw std::runtime_error("recusado");
  }
  static inline bool Recusa = false;
  int Numero = 7;
};

std::string TextoDe(int N) { return "registro de número " + std::to_string(N); }

// A record of codes, given back with no destruction when they are short.
struct TCodigos {
  std::string A;
  int Numero = 0;
  std::string B;
};

}  // namespace

template <>
struct TTextosDoRegistro<TCodigos> {
  using Membros = TTextosDe<&TCodigos::A, &TCodigos::B>;
};

// Records of lists filled side by side, past many blocks, keep their place
// and their values while other lists are moved, emptied and filled again.
TEST(RegistroList, RegistrosFicamNoLugarEntreListas) {
  TRegistroList<TItem> A, B;
  std::vector<const TItem*> Enderecos;
  for (int N = 0; N < 1500; ++N) {
    TItem& Item = A.New();
    Item = {TextoDe(N), N};
    Enderecos.push_back(&Item);
    B.New().Numero = -N;
  }
  TRegistroList<TItem> C = std::move(A);
  EXPECT_TRUE(A.Vazia());
  B = {};
  EXPECT_TRUE(B.Vazia());
  for (int N = 0; N < 10; ++N) B.New().Numero = N;
  {
    TRegistroList<TItem> Passageira;
    Passageira.New().Texto = TextoDe(-1);
  }
  ASSERT_EQ(C.Count(), 1500u);
  for (int N = 0; N < 1500; ++N) {
    EXPECT_EQ(&C.Items(static_cast<size_t>(N)), Enderecos[static_cast<size_t>(N)]);
    EXPECT_EQ(C.Items(static_cast<size_t>(N)).Texto, TextoDe(N));
    EXPECT_EQ(C.Items(static_cast<size_t>(N)).Numero, N);
  }
  ASSERT_EQ(B.Count(), 10u);
  EXPECT_EQ(B.Ultimo().Numero, 9);
  C = std::move(B);
  EXPECT_EQ(C.Count(), 10u);
  EXPECT_EQ(C.Items(0).Texto, "");
}

// Lists grown past every room of the reserves to one of the heap, beside a
// list of another type of the same size, whose records share the places of
// theirs: each list keeps its records in place and with their values while
// the other is emptied and filled again.
TEST(RegistroList, ListasLongasEDeTiposDoMesmoTamanho) {
  struct TGemeo {
    int Numero = 0;
    std::string Texto;
  };
  static_assert(sizeof(TGemeo) == sizeof(TItem));
  for (const int Quantidade : {4095, 4096, 4097, 9000}) {
    SCOPED_TRACE(Quantidade);
    TRegistroList<TItem> A;
    TRegistroList<TGemeo> B;
    std::vector<const void*> EmA, EmB;
    for (int N = 0; N < Quantidade; ++N) {
      TItem& Item = A.New();
      Item = {TextoDe(N), N};
      EmA.push_back(&Item);
      TGemeo& Gemeo = B.New();
      Gemeo = {-N, TextoDe(-N)};
      EmB.push_back(&Gemeo);
    }
    const auto ConfereB = [&] {
      ASSERT_EQ(B.Count(), static_cast<size_t>(Quantidade));
      for (int N = 0; N < Quantidade; ++N) {
        const TGemeo& Gemeo = B.Items(static_cast<size_t>(N));
        ASSERT_EQ(&Gemeo, EmB[static_cast<size_t>(N)]);
        ASSERT_EQ(Gemeo.Numero, -N);
        ASSERT_EQ(Gemeo.Texto, TextoDe(-N));
      }
    };
    for (int N = 0; N < Quantidade; ++N) {
      ASSERT_EQ(&A.Items(static_cast<size_t>(N)), EmA[static_cast<size_t>(N)]);
      ASSERT_EQ(A.Items(static_cast<size_t>(N)).Texto, TextoDe(N));
    }
    ConfereB();
    A.Esvazia();
    for (int N = 0; N < Quantidade; ++N) A.New() = {TextoDe(5 * N), 5 * N};
    ConfereB();
    int N = 0;
    for (const TItem& Item : A) {
      ASSERT_EQ(Item.Numero, 5 * N);
      ASSERT_EQ(Item.Texto, TextoDe(5 * N));
      ++N;
    }
    EXPECT_EQ(N, Quantidade);
    EXPECT_THROW(A.Items(static_cast<size_t>(Quantidade)), EListError);
  }
}

// Threads filling and emptying lists of one type at once share its places:
// each list keeps its own records and values.
TEST(RegistroList, ListasDeVariasThreadsAoMesmoTempo) {
  constexpr int Threads = 4, Voltas = 300, Quantidade = 40;
  std::vector<int> Erros(Threads, 0);
  std::vector<std::thread> Executando;
  for (int T = 0; T < Threads; ++T)
    Executando.emplace_back([&Erros, T] {
      for (int V = 0; V < Voltas; ++V) {
        TRegistroList<TItem> L;
        for (int N = 0; N < Quantidade; ++N) L.New() = {TextoDe(T), T * 1000 + N};
        int N = 0;
        for (const TItem& Item : L) Erros[T] += Item.Numero != T * 1000 + N++ || Item.Texto != TextoDe(T);
        if (V % 2 == 0) L.Esvazia();
      }
    });
  for (std::thread& T : Executando) T.join();
  for (int T = 0; T < Threads; ++T) EXPECT_EQ(Erros[static_cast<size_t>(T)], 0) << T;
}

// A record that fails to be made leaves its list as it was.
TEST(RegistroList, RegistroQueFalhaNaoEntraNaLista) {
  TRegistroList<TRecusado> L;
  L.New();
  TRecusado::Recusa = true;
  EXPECT_THROW(L.New(), std::runtime_error);
  TRecusado::Recusa = false;
  EXPECT_EQ(L.Count(), 1u);
  EXPECT_EQ(L.New().Numero, 7);
  EXPECT_EQ(L.Count(), 2u);
}

// Lists emptied, by Esvazia or by an empty list, down to their last record,
// and filled again: the records then made hold their own values, whichever
// of the ways their places were given back.
TEST(RegistroList, ListasRefeitasDepoisDeEsvaziadas) {
  for (const int Quantidade : {1, 7, 700}) {
    for (const bool PorEsvazia : {false, true}) {
      SCOPED_TRACE(std::to_string(Quantidade) + (PorEsvazia ? " Esvazia" : " lista vazia"));
      {
        TRegistroList<TItem> A, B;
        for (int N = 0; N < Quantidade; ++N) {
          A.New() = {TextoDe(N), N};
          B.New() = {TextoDe(-N), -N};
        }
        // Its places to the free list, B still alive.
        if (PorEsvazia) {
          A.Esvazia();
          EXPECT_TRUE(A.Vazia());
          EXPECT_EQ(A.Count(), 0u);
        } else {
          A = {};
        }
        for (int N = 0; N < Quantidade; ++N) A.New() = {TextoDe(3 * N), 3 * N};
        for (int N = 0; N < Quantidade; ++N) {
          EXPECT_EQ(A.Items(static_cast<size_t>(N)).Texto, TextoDe(3 * N));
          EXPECT_EQ(B.Items(static_cast<size_t>(N)).Texto, TextoDe(-N));
        }
      }  // both lists' places released with their blocks
      TRegistroList<TItem> C;
      for (int N = 0; N < Quantidade; ++N) C.New() = {TextoDe(2 * N), 2 * N};
      for (int N = 0; N < Quantidade; ++N) {
        EXPECT_EQ(C.Items(static_cast<size_t>(N)).Texto, TextoDe(2 * N));
        EXPECT_EQ(C.Items(static_cast<size_t>(N)).Numero, 2 * N);
      }
    }
  }
}

// A string holds heap memory once it grows past its own buffer, also when
// its text is made short again; either string of any record counts, and
// every string's memory is released with its list, whichever way it goes:
// lists filled and emptied many times leave no more memory in use than a
// few of them would hold.
TEST(RegistroList, TextosCurtosDevolvidosSemDestruirORegistro) {
  const std::string Longo(40, 'x');
  struct TCaso {
    const char* Nome;
    int Registro;  // the record of the heap string; -1: none
    bool EmB;
    bool EncurtadoDepois;
  };
  for (const TCaso& Caso : {TCaso{"todos curtos", -1, false, false},
                            TCaso{"A do primeiro", 0, false, false},
                            TCaso{"B do último", 4, true, false},
                            TCaso{"A encurtado do terceiro", 2, false, true},
                            TCaso{"B encurtado do primeiro", 0, true, true}}) {
    SCOPED_TRACE(Caso.Nome);
    const size_t EmUso = mallinfo2().uordblks;
    bool NoLugar = false;
    for (int Vez = 0; Vez < 2000; ++Vez) {
      TRegistroList<TCodigos> L;
      std::vector<TCodigos*> Registros;
      for (int N = 0; N < 5; ++N) {
        TCodigos& R = L.New();
        R = {std::to_string(N), N, "B" + std::to_string(N)};
        if (N == Caso.Registro) {
          std::string& Texto = Caso.EmB ? R.B : R.A;
          Texto = Longo;
          if (Caso.EncurtadoDepois) Texto = "1";
        }
        Registros.push_back(&R);
      }
      NoLugar = TextosNoLugar(Registros, TTextosDoRegistro<TCodigos>::Membros());
      if (Vez % 2 == 0) L.Esvazia();
    }
    EXPECT_EQ(NoLugar, Caso.Registro < 0);
    EXPECT_LT(mallinfo2().uordblks, EmUso + 16384);
  }
}
