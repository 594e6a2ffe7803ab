#pragma once
// The owning list of a repeatable register and the lookup of a child's parent.
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// An index outside a register list.
struct EListError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A lock held for a few instructions: taken by one exchange when it is
// free; a thread that finds it taken gives way until it is free.
class TTravaCurta {
public:
  [[gnu::always_inline]] void Trava() {
    while (FTomada.test_and_set(std::memory_order_acquire))
      while (FTomada.test(std::memory_order_relaxed)) sched_yield();
  }
  [[gnu::always_inline]] void Solta() { FTomada.clear(std::memory_order_release); }

  // Held while it lives.
  class TGuarda {
  public:
    explicit TGuarda(TTravaCurta& Trava) : FTrava(Trava) { FTrava.Trava(); }
    ~TGuarda() { FTrava.Solta(); }
    TGuarda(const TGuarda&) = delete;
    TGuarda& operator=(const TGuarda&) = delete;

  private:
    TTravaCurta& FTrava;
  };

private:
  std::atomic_flag FTomada;
};

// The places of one size, for records and for the lists' room: taken from
// blocks of many, given back to a free list, and the blocks released
// together when no place is left taken, so that a model of many records is
// freed at once. Each size has one reserve (Unica), shared by whatever is
// kept in places of that size.
class TReservaLugares {
public:
  // Lugar: a multiple of the alignment of what is kept there, which is at
  // most the heap's, as the blocks' is.
  template <size_t Lugar>
  static TReservaLugares& Unica() {
    static_assert(Lugar >= sizeof(TLivre) && Lugar % alignof(TLivre) == 0);
    // Out of the heap, so as not to stand between the places' blocks, and
    // never destroyed: records of static lists may outlive it.
    alignas(TReservaLugares) static unsigned char Espaco[sizeof(TReservaLugares)];
    static TReservaLugares* const Reserva = ::new (Espaco) TReservaLugares(Lugar);
    return *Reserva;
  }

  void* Toma() {
    const TTravaCurta::TGuarda Guarda(FTrava);
    if (TLivre* const L = FLivres) {
      FLivres = L->Proximo;
      ++FVivos;
      return L;
    }
    if (FProximo == FFimBloco) NovoBloco();
    std::byte* const Lugar = FProximo;
    FProximo += FLugar;
    ++FVivos;
    return Lugar;
  }
  // Places whose contents are already destroyed, each *I of the range. The
  // last ones go with their blocks, with no link of their own.
  template <class TIterador>
  void Devolve(TIterador Inicio, TIterador Fim) {
    const TTravaCurta::TGuarda Guarda(FTrava);
    FVivos -= static_cast<size_t>(Fim - Inicio);
    if (FVivos > 0) {
      // Linked in a local, which the places written cannot alias.
      TLivre* Livres = FLivres;
      for (; Inicio != Fim; ++Inicio) Livres = ::new (static_cast<void*>(*Inicio)) TLivre{Livres};
      FLivres = Livres;
      return;
    }
    while (FBloco) {
      TBloco* const Anterior = FBloco->Anterior;
      ::operator delete(FBloco);
      FBloco = Anterior;
    }
    FLivres = nullptr;
    FProximo = FFimBloco = nullptr;
    FPorBloco = 0;
  }

private:
  struct TLivre {
    TLivre* Proximo;
  };
  // The start of a block; its places follow.
  struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) TBloco {
    TBloco* Anterior;
  };

  explicit TReservaLugares(size_t Lugar) : FLugar(Lugar) {}

  // Blocks grow from a few places to about 64 KB, so that short lists of a
  // size take little more than their places.
  void NovoBloco() {
    const size_t Maximo = std::max<size_t>(4, (65536 - sizeof(TBloco)) / FLugar);
    FPorBloco = std::clamp<size_t>(FPorBloco * 2, 4, Maximo);
    FBloco = ::new (::operator new(sizeof(TBloco) + FPorBloco * FLugar)) TBloco{FBloco};
    FProximo = reinterpret_cast<std::byte*>(FBloco + 1);
    FFimBloco = FProximo + FPorBloco * FLugar;
  }

  TTravaCurta FTrava;
  const size_t FLugar;
  TBloco* FBloco = nullptr;  // the last block
  std::byte* FProximo = nullptr;  // the last block's first place never taken
  std::byte* FFimBloco = nullptr;
  TLivre* FLivres = nullptr;
  size_t FPorBloco = 0, FVivos = 0;
};

// The reserve of the places of a type, whose alignment is at most the heap's.
template <class T>
TReservaLugares& ReservaDe() {
  constexpr size_t Alinhamento = std::max(alignof(T), alignof(void*));
  static_assert(Alinhamento <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  constexpr size_t Tamanho = std::max(sizeof(T), sizeof(void*));
  return TReservaLugares::Unica<(Tamanho + Alinhamento - 1) / Alinhamento * Alinhamento>();
}

// The room of a list's pointers, for 2^Classe of them: up to 4096 in the
// reserves, more from the heap.
class TPonteirosDeLista {
public:
  static void* Toma(unsigned Classe) {
    if (Classe > MaiorClasse) return ::operator new(sizeof(void*) << Classe);
    return Reserva(Classe).Toma();
  }
  static void Devolve(void* Ponteiros, unsigned Classe) {
    if (Classe > MaiorClasse)
      ::operator delete(Ponteiros);
    else
      Reserva(Classe).Devolve(&Ponteiros, &Ponteiros + 1);
  }

private:
  static constexpr unsigned MaiorClasse = 12;
  static TReservaLugares& Reserva(unsigned Classe) {
    static TReservaLugares* const* const Reservas =
        Tabela(std::make_index_sequence<MaiorClasse + 1>());
    return *Reservas[Classe];
  }
  template <size_t... Classes>
  static TReservaLugares* const* Tabela(std::index_sequence<Classes...>) {
    static TReservaLugares* const Reservas[] = {
        &TReservaLugares::Unica<(sizeof(void*) << Classes)>()...};
    return Reservas;
  }
};

// The std::string members of a record, as pointers to them.
template <auto... Membros>
struct TTextosDe {
  static constexpr size_t Quantidade = sizeof...(Membros);
};

// The strings of a record whose other members need no destruction, listed
// beside the record (Membros, a TTextosDe of its std::string members): the
// records of a list whose strings all lie in their own small buffers, as
// codes do, are given back with no record destroyed one by one.
template <class TRegistro>
struct TTextosDoRegistro {
  using Membros = TTextosDe<>;
};

// Whether every listed string of the records lies in its own small buffer,
// where an empty string keeps its text, checked in one pass with no branch
// but the records'. A string library with no such buffer only fails the check.
template <class TRegistros, auto... Membros>
bool TextosNoLugar(const TRegistros& Registros, TTextosDe<Membros...>) {
  static const uintptr_t Proprio = [] {
    const std::string Vazio;
    return reinterpret_cast<uintptr_t>(Vazio.data()) - reinterpret_cast<uintptr_t>(&Vazio);
  }();
  uintptr_t Fora = 0;
  for (const auto* R : Registros)
    ((Fora |= reinterpret_cast<uintptr_t>((R->*Membros).data()) ^
              (reinterpret_cast<uintptr_t>(&(R->*Membros)) + Proprio)),
     ...);
  return Fora == 0;
}

// The records' pointers lie in a room of 2^FClasse, taken from the
// reserves as the list grows, so that a list takes no room of the heap
// until it is long, and a model's many short lists are freed at once.
template <class TRegistro>
class TRegistroList {
public:
  TRegistroList() = default;
  TRegistroList(TRegistroList&& Outra) noexcept
      : FItens(std::exchange(Outra.FItens, nullptr)),
        FQuantidade(std::exchange(Outra.FQuantidade, 0)),
        FClasse(Outra.FClasse) {}
  TRegistroList& operator=(TRegistroList&& Outra) noexcept {
    if (this != &Outra) {
      Esvazia();
      FItens = std::exchange(Outra.FItens, nullptr);
      FQuantidade = std::exchange(Outra.FQuantidade, 0);
      FClasse = Outra.FClasse;
    }
    return *this;
  }
  // Most lists of a model's records are empty, with no room.
  ~TRegistroList() {
    if (FItens) Esvazia();
  }

  // The records destroyed and given back, and the list's own room released.
  void Esvazia() {
    Libera();
    if (FItens) TPonteirosDeLista::Devolve(std::exchange(FItens, nullptr), FClasse);
  }

  size_t Count() const { return FQuantidade; }
  bool Vazia() const { return FQuantidade == 0; }
  TRegistro& Items(size_t Indice) const {
    if (Indice >= FQuantidade)
      throw EListError("Índice de lista fora dos limites (" +
                       std::to_string(static_cast<long long>(Indice)) + ")");
    return *FItens[Indice];
  }
  // Raises the index error of -1 when the list is empty.
  TRegistro& Ultimo() const { return Items(Count() - 1); }
  TRegistro& New() {
    // Room first, so that the record once made is kept.
    if (!FItens || FQuantidade == size_t{1} << FClasse) Amplia();
    TReservaLugares& Reserva = ReservaDe<TRegistro>();
    void* const Espaco = Reserva.Toma();
    try {
      TRegistro* const Registro = ::new (Espaco) TRegistro();
      FItens[FQuantidade++] = Registro;
      return *Registro;
    } catch (...) {
      Reserva.Devolve(&Espaco, &Espaco + 1);
      throw;
    }
  }

  struct TIterador {
    TRegistro* const* I;
    TRegistro& operator*() const { return **I; }
    TIterador& operator++() { return ++I, *this; }
    bool operator!=(const TIterador& Outro) const { return I != Outro.I; }
  };
  TIterador begin() const { return {FItens}; }
  TIterador end() const { return {FItens + FQuantidade}; }

private:
  // The records are destroyed, then given back at once.
  void Libera() {
    if (FQuantidade == 0) return;
    const std::span<TRegistro* const> Registros(FItens, FQuantidade);
    using TTextos = typename TTextosDoRegistro<TRegistro>::Membros;
    bool Destroi = true;
    if constexpr (TTextos::Quantidade > 0) Destroi = !TextosNoLugar(Registros, TTextos());
    if (Destroi)
      for (TRegistro* R : Registros) R->~TRegistro();
    ReservaDe<TRegistro>().Devolve(Registros.begin(), Registros.end());
    FQuantidade = 0;
  }
  // The room doubled, or made for one record.
  void Amplia() {
    const unsigned Classe = FItens ? FClasse + 1u : 0u;
    // The count is kept in 32 bits.
    if (Classe > 31) throw std::length_error("Lista de registros longa demais");
    TRegistro** const Novos = static_cast<TRegistro**>(TPonteirosDeLista::Toma(Classe));
    if (FItens) {
      std::copy_n(FItens, FQuantidade, Novos);
      TPonteirosDeLista::Devolve(FItens, FClasse);
    }
    FItens = Novos;
    FClasse = static_cast<uint8_t>(Classe);
  }

  TRegistro** FItens = nullptr;
  uint32_t FQuantidade = 0;
  uint8_t FClasse = 0;
};

// The last item of the parent list; with none, raises Excecao with the message
// "O registro <child> deve ser filho do registro <parent>, e não existe nenhum <parent> pai!".
template <class Excecao = std::runtime_error, class TRegistro>
TRegistro& RegistroPai(const TRegistroList<TRegistro>& Pais, std::string_view Filho,
                       std::string_view Pai) {
  if (Pais.Vazia())
    throw Excecao("O registro " + std::string(Filho) + " deve ser filho do registro " +
                  std::string(Pai) + ", e não existe nenhum " + std::string(Pai) + " pai!");
  return Pais.Ultimo();
}
