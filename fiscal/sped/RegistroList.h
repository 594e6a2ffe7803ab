#pragma once
// The owning list of a repeatable register and the lookup of a child's parent.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An index outside a register list.
struct EListError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The storage of every record of one type: records are taken from blocks of
// many, given back to a free list, and the blocks are released together when
// no record is left, so that a model of many records is freed at once.
template <class TRegistro>
class TReservaRegistros {
public:
  static TReservaRegistros& Unica() {
    // Out of the heap, so as not to stand between the records' blocks, and
    // never destroyed: records of static lists may outlive it.
    alignas(TReservaRegistros) static unsigned char Espaco[sizeof(TReservaRegistros)];
    static TReservaRegistros* const Reserva = ::new (Espaco) TReservaRegistros;
    return *Reserva;
  }

  void* Toma() {
    const std::lock_guard<std::mutex> Trava(FTrava);
    if (FLivres) {
      TLivre* L = FLivres;
      FLivres = L->Proximo;
      ++FVivos;
      return L;
    }
    if (FTomadosNoBloco == FPorBloco) NovoBloco();
    ++FVivos;
    return reinterpret_cast<std::byte*>(FBloco + 1) + FTomadosNoBloco++ * Lugar;
  }
  // Records already destroyed. The last ones go with their blocks, with no
  // link of their own.
  template <class TIterador>
  void Devolve(TIterador Inicio, TIterador Fim) {
    const std::lock_guard<std::mutex> Trava(FTrava);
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
    FPorBloco = FTomadosNoBloco = 0;
  }

private:
  struct TLivre {
    TLivre* Proximo;
  };
  // The start of a block; its records follow.
  struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) TBloco {
    TBloco* Anterior;
  };
  // A record's place, which holds a free list's link once it is given back.
  static constexpr size_t Alinhamento = std::max(alignof(TRegistro), alignof(TLivre));
  static constexpr size_t Lugar =
      (std::max(sizeof(TRegistro), sizeof(TLivre)) + Alinhamento - 1) / Alinhamento * Alinhamento;
  static_assert(Alinhamento <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  // Blocks grow from a few records to about 64 KB, so that short lists of a
  // type take little more than their records.
  void NovoBloco() {
    constexpr size_t Maximo = std::max<size_t>(4, (65536 - sizeof(TBloco)) / Lugar);
    FPorBloco = std::clamp<size_t>(FPorBloco * 2, 4, Maximo);
    FBloco = ::new (::operator new(sizeof(TBloco) + FPorBloco * Lugar)) TBloco{FBloco};
    FTomadosNoBloco = 0;
  }

  std::mutex FTrava;
  TBloco* FBloco = nullptr;  // the last block
  TLivre* FLivres = nullptr;
  size_t FPorBloco = 0, FTomadosNoBloco = 0, FVivos = 0;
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
template <class TRegistro, auto... Membros>
bool TextosNoLugar(const std::vector<TRegistro*>& Registros, TTextosDe<Membros...>) {
  static const uintptr_t Proprio = [] {
    const std::string Vazio;
    return reinterpret_cast<uintptr_t>(Vazio.data()) - reinterpret_cast<uintptr_t>(&Vazio);
  }();
  uintptr_t Fora = 0;
  for (const TRegistro* R : Registros)
    ((Fora |= reinterpret_cast<uintptr_t>((R->*Membros).data()) ^
              (reinterpret_cast<uintptr_t>(&(R->*Membros)) + Proprio)),
     ...);
  return Fora == 0;
}

template <class TRegistro>
class TRegistroList {
public:
  TRegistroList() = default;
  TRegistroList(TRegistroList&& Outra) noexcept : FItens(std::move(Outra.FItens)) {
    Outra.FItens.clear();
  }
  TRegistroList& operator=(TRegistroList&& Outra) noexcept {
    if (this != &Outra) {
      Libera();
      FItens = std::move(Outra.FItens);
      Outra.FItens.clear();
    }
    return *this;
  }
  // Most lists of a model's records are empty.
  ~TRegistroList() {
    if (!FItens.empty()) Libera();
  }

  // The records destroyed and given back, and the list's own room released.
  void Esvazia() {
    Libera();
    std::vector<TRegistro*>().swap(FItens);
  }

  size_t Count() const { return FItens.size(); }
  bool Vazia() const { return FItens.empty(); }
  TRegistro& Items(size_t Indice) const {
    if (Indice >= FItens.size())
      throw EListError("Índice de lista fora dos limites (" +
                       std::to_string(static_cast<long long>(Indice)) + ")");
    return *FItens[Indice];
  }
  // Raises the index error of -1 when the list is empty.
  TRegistro& Ultimo() const { return Items(FItens.size() - 1); }
  TRegistro& New() {
    // Room first, so that the record once made is kept.
    if (FItens.size() == FItens.capacity()) FItens.reserve(std::max<size_t>(1, FItens.size() * 2));
    TReservaRegistros<TRegistro>& Reserva = TReservaRegistros<TRegistro>::Unica();
    void* const Espaco = Reserva.Toma();
    try {
      return *FItens.emplace_back(::new (Espaco) TRegistro());
    } catch (...) {
      Reserva.Devolve(&Espaco, &Espaco + 1);
      throw;
    }
  }

  struct TIterador {
    typename std::vector<TRegistro*>::const_iterator I;
    TRegistro& operator*() const { return **I; }
    TIterador& operator++() { return ++I, *this; }
    bool operator!=(const TIterador& Outro) const { return I != Outro.I; }
  };
  TIterador begin() const { return {FItens.begin()}; }
  TIterador end() const { return {FItens.end()}; }

private:
  // The records are destroyed, then given back at once.
  void Libera() {
    if (FItens.empty()) return;
    using TTextos = typename TTextosDoRegistro<TRegistro>::Membros;
    bool Destroi = true;
    if constexpr (TTextos::Quantidade > 0) Destroi = !TextosNoLugar(FItens, TTextos());
    if (Destroi)
      for (TRegistro* R : FItens) R->~TRegistro();
    TReservaRegistros<TRegistro>::Unica().Devolve(FItens.begin(), FItens.end());
    FItens.clear();
  }

  std::vector<TRegistro*> FItens;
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
