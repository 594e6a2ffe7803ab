#pragma once
// The common shape of the EFD block writers of every family: the opening
// register X001 with its movement indicator, the closing register X990 and
// the line counters per register code.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

#include "fiscal/sped/SPED.h"

enum TEFDIndMov : unsigned char {
  imComDados,  // "0": the block's registers follow its opening line
  imSemDados,  // "1": only the opening and closing lines
};

// A block writer with its opening register X001 (with IND_MOV), its closing
// register X990 (whose member QtdLin counts the block's lines) and its line
// counters per register code.
template <class TAbertura, class TEncerramento, int64_t TEncerramento::*QtdLin>
class TBlocoEFD : public TVEZuSPED {
public:
  const TContadoresRegistro& Contadores() const { return FContadores; }
  TEFDIndMov IndMov() const { return FAbertura.IND_MOV; }
  // The block's line count, kept in its closing register.
  int64_t& QtdLinhas() { return FEncerramento.*QtdLin; }

  void LimpaBloco() override {
    FAbertura = {};
    FEncerramento = {};
    FContadores.Zera();
    LimpaLinhas();
  }
  void ZeraContagens() override {
    QtdLinhas() = 0;
    FContadores.Zera();
  }

protected:
  explicit TBlocoEFD(std::initializer_list<std::string_view> Registros) : FContadores(Registros) {}

  void Escreve(std::string_view Linha) { EscreveLinha(Linha, QtdLinhas()); }
  void Escreve(TLinhaTXT&& Linha) { EscreveLinha(std::move(Linha), QtdLinhas()); }
  void EscreveAbertura(std::string_view Registro) {
    Escreve(Linha(Registro).Inteiro(FAbertura.IND_MOV).Pronta());
  }
  // One line per item, then the register's counter grows by the list's size.
  // Linha(L, Item) writes the item's fields in L, after the register code:
  // the list's lines are written in one line, started again for each item;
  // a Linha(Item) returns the item's line or its text.
  template <class TLista, class FLinha>
  void EscreveLista(std::string_view Registro, const TLista& Lista, FLinha Linha) {
    EscreveLista(Registro, Lista, Linha, TSemFilhos());
  }
  // As above, each line followed by the item's children. Most lists are
  // empty: they are passed over where they are written.
  template <class TLista, class FLinha, class FFilhos>
  [[gnu::always_inline]] void EscreveLista(std::string_view Registro, const TLista& Lista,
                                           FLinha Linha, FFilhos Filhos) {
    if (!Lista.Vazia()) EscreveItens(Registro, Lista, Linha, Filhos);
  }
  // As EscreveLista, with the before event before the list (also an empty
  // one), the on event on each line and the after event after the list.
  template <class TLista, class FLinha>
  [[gnu::always_inline]] void EscreveListaEventos(std::string_view Registro, const TLista& Lista,
                                                  FLinha Linha, const TWriteRegistroEvent& Antes,
                                                  const TWriteRegistroEvent& Na,
                                                  const TWriteRegistroEvent& Depois) {
    if (!Lista.Vazia() || Antes || Depois)
      EscreveItensEventos(Registro, Lista, Linha, Antes, Na, Depois);
  }

private:
  // The lists of EscreveLista and EscreveListaEventos that have something to write.
  template <class TLista, class FLinha, class FFilhos>
  void EscreveItens(std::string_view Registro, const TLista& Lista, FLinha Linha,
                    FFilhos Filhos) {
    // Children may call events.
    constexpr bool Eventos = !std::is_same_v<FFilhos, TSemFilhos>;
    if constexpr (!Eventos && EmUmaLinha<TLista, FLinha>)
      EscreveSeguidas(Registro, Lista, Linha);
    else
      ParaCadaLinha(Registro, Lista, Linha, Eventos, [&](auto&& L, const auto& Item) {
        AdicionaLinha(std::forward<decltype(L)>(L));
        ++QtdLinhas();
        Filhos(Item);
      });
    Conta(Registro, Lista);
  }
  template <class TLista, class FLinha>
  void EscreveItensEventos(std::string_view Registro, const TLista& Lista, FLinha Linha,
                           const TWriteRegistroEvent& Antes, const TWriteRegistroEvent& Na,
                           const TWriteRegistroEvent& Depois) {
    ChamaEvento(Antes);
    if constexpr (EmUmaLinha<TLista, FLinha>)
      if (!Na) {
        EscreveSeguidas(Registro, Lista, Linha);
        ChamaEvento(Depois);
        Conta(Registro, Lista);
        return;
      }
    ParaCadaLinha(Registro, Lista, Linha, static_cast<bool>(Na), [&](auto&& L, const auto&) {
      AdicionaLinhaEvento(std::forward<decltype(L)>(L), Na);
      ++QtdLinhas();
    });
    ChamaEvento(Depois);
    Conta(Registro, Lista);
  }

  // Linha(L, Item) writes the items' fields in one line.
  template <class TLista, class FLinha>
  static constexpr bool EmUmaLinha =
      std::is_invocable_v<FLinha&, TLinhaTXT&, const std::remove_cvref_t<decltype(*std::declval<const TLista&>().begin())>&>;
  // The lines of a list added and counted as they are written, with no code
  // between them but the writer's: each line's end and the next one's start
  // are written together (Encadeia).
  template <class TLista, class FLinha>
  [[gnu::always_inline]] void EscreveSeguidas(std::string_view Registro, const TLista& Lista,
                                              FLinha& Linha) {
    auto Item = Lista.begin();
    const auto Fim = Lista.end();
    if (!(Item != Fim)) return;
    TLinhaTXT L(*this);
    Recomeca(L, Registro, false);
    const uint64_t Juncao = TVEZuTXTClass::Juncao(L, Registro);
    for (;;) {
      Linha(L, *Item);
      ++QtdLinhas();
      if (!(++Item != Fim)) break;
      Encadeia(L, Registro, Juncao);
    }
    AdicionaLinha(L);
  }

protected:
  // Adiciona(line, Item) for each item's line, made as EscreveLista says;
  // Eventos: Adiciona may call code outside the writer.
  template <class TLista, class FLinha, class FAdiciona>
  [[gnu::always_inline]] void ParaCadaLinha(std::string_view Registro, const TLista& Lista,
                                            FLinha& Linha, bool Eventos, FAdiciona Adiciona) {
    using TItem = std::remove_cvref_t<decltype(*Lista.begin())>;
    if (Lista.Vazia()) return;
    if constexpr (std::is_invocable_v<FLinha&, TLinhaTXT&, const TItem&>) {
      TLinhaTXT L(*this);
      for (const TItem& Item : Lista) {
        Recomeca(L, Registro, Eventos);
        Linha(L, Item);
        Adiciona(L, Item);
      }
    } else {
      for (const TItem& Item : Lista) Adiciona(Linha(Item), Item);
    }
  }
  // The counter is looked up only when the list adds to it.
  template <class TLista>
  void Conta(std::string_view Registro, const TLista& Lista) {
    if (const int Quantidade = static_cast<int>(Lista.Count()); Quantidade != 0)
      FContadores[Registro] += Quantidade;
  }

  struct TSemFilhos {
    template <class TItem>
    void operator()(const TItem&) const {}
  };

  TAbertura FAbertura;
  TEncerramento FEncerramento;
  TContadoresRegistro FContadores;
};
