/*
 * Turns the designed objects of a band or panel into page items, and cuts the result where a page
 * ends. MontaContainer measures the visible objects, lets Flui push and stretch them around those
 * that grew, then emits items in the container's own coordinates; nested panels go through the
 * same steps for their contents. Divide hands back what fits above a cut and leaves the rest in
 * the band it was given, which can then be divided again. ResolveCampos comes last, because its
 * texts need the page number and the total.
 */
#include "platform/report/Montagem.h"

#include <algorithm>
#include <numeric>

#include "platform/report/Banda.h"
#include "platform/report/Barras.h"
#include "platform/report/DadosImagem.h"
#include "platform/report/LayoutTexto.h"
#include "platform/report/Unidades.h"

namespace Rel {

namespace {

// In place, without a temporary variant.
template <class T>
void Poe(std::vector<TItem>& Itens, T Item) {
  Itens.emplace_back(std::in_place_type<T>, std::move(Item));
}

// One object on its way through the flow: Mede fills in the sizes, Flui sets Deslocamento and
// Esticamento, and Emite reads the result. It points at the object, which must outlive it.
struct TPeca {
  const TObjeto* Objeto;
  double Topo, Altura;  // as designed
  double Natural;       // after auto-size
  bool Forma;           // stretches around what grows inside it
  double Deslocamento = 0;
  double Esticamento = 0;
  TBandaMontada Conteudo;  // of a panel
  std::shared_ptr<const TLayoutTexto> Texto;  // of an auto-sized memo, as measured

  double Base() const { return Topo + Altura; }
  // Never negative: a memo designed 20 high whose text needs 15 ends 15 high, but pulls nothing
  // up.
  double Crescimento() const { return std::max(0.0, Natural - Altura); }
  // How far the bottom edge moves, by shift and growth together.
  double DeslocamentoBase() const { return Deslocamento + (Forma ? Esticamento : Crescimento()); }
  double AlturaFinal() const { return Forma ? Altura + Esticamento : Natural; }
};

bool EhMemo(const TObjeto& O) { return dynamic_cast<const TMemo*>(&O) != nullptr; }

// An auto-sized label takes the width of its text, held by its alignment; a
// text that does not wrap is cut to its box.
// A text that does not wrap keeps the layout it was measured with (the
// alignment moves the lines among themselves, not the size).
void AjustaTexto(TItemTexto& T, bool AutoLargura) {
  // Text or box may have changed since the last measuring, so an old layout must not survive.
  T.Layout.reset();
  if (T.Rotacao != 0) return;
  if (AutoLargura) {
    auto Layout = std::make_shared<const TLayoutTexto>(T.Fonte, T.Texto, 0, T.Alinhamento);
    const double Largura = Layout->Tamanho().Largura;
    // The box gives up its spare width on the side the alignment leaves free. Example: a box 100
    // wide with a text of 60 and a factor of 1 moves right by 40, so its right edge stays.
    T.Caixa.X += (T.Caixa.L - Largura) * FatorAlinhamento(T.Alinhamento);
    T.Caixa.L = Largura;
    // This layout was made without wrapping, so an item that wraps must not carry it; LayoutDoItem
    // then makes a wrapped one.
    if (!T.QuebraLinha) T.Layout = std::move(Layout);
  } else if (!T.QuebraLinha) {
    // With several lines each is cut by itself, and no layout is kept, so drawing makes its own
    // from the cut text.
    if (T.Texto.find_first_of("\r\n") != std::string::npos) {
      T.Texto = CortaLinhas(T.Fonte, T.Texto, T.Caixa.L);
      return;
    }
    // One line, cut as CortaLinhas cuts it.
    auto Layout = std::make_shared<const TLayoutTexto>(T.Fonte, T.Texto, 0, T.Alinhamento);
    if (Layout->Tamanho().Largura > T.Caixa.L + 0.01) {
      T.Texto.resize(Layout->IndiceEm(T.Caixa.L));
      // The old layout still holds the whole text, so the cut one needs a new layout.
      Layout = std::make_shared<const TLayoutTexto>(T.Fonte, T.Texto, 0, T.Alinhamento);
    }
    T.Layout = std::move(Layout);
  }
}

TBandaMontada MontaContainer(const TContainer& Container, double Altura, bool AutoTamanho);

TPeca Mede(const TObjeto& O) {
  TPeca P{&O, O.Topo, O.Altura, O.Altura, false};
  if (auto* Linha = dynamic_cast<const TLinha*>(&O)) P.Forma = Linha->Orientacao == TOrientacaoLinha::Vertical;
  if (dynamic_cast<const TCaixa*>(&O)) P.Forma = true;
  if (auto* Painel = dynamic_cast<const TPainel*>(&O)) {
    // The panel's contents flow first, on their own, so the panel then takes part in the outer
    // flow as one object. Passing false lets it grow but never shrink below its designed height.
    P.Conteudo = MontaContainer(*Painel, Painel->Altura, false);
    P.Natural = P.Conteudo.Altura;
  }
  if (auto* Memo = dynamic_cast<const TMemo*>(&O); Memo && Memo->AutoTamanho) {
    // Alignment moves the wrapped lines, not where they break.
    if (Memo->QuebraLinha && Memo->Rotacao == 0) {
      // Kept for EmiteTexto, so the text is drawn with the same line breaks that gave the height.
      P.Texto = std::make_shared<const TLayoutTexto>(Memo->Fonte, Memo->Texto, Memo->Largura, Memo->Alinhamento);
      P.Natural = P.Texto->Tamanho().Altura;
    } else {
      P.Natural = MedeTexto(Memo->Fonte, Memo->Texto, Memo->QuebraLinha ? Memo->Largura : 0).Altura;
    }
  }
  return P;
}

// Moves down what lies wholly below a grown object (and overlaps it across)
// and stretches the boxes and vertical lines that span it from top to bottom;
// answers the container's new height.
double Flui(std::vector<TPeca>& Pecas, double Altura, bool AutoTamanho) {
  // Sorts indexes and not the pieces, since the order of Pecas is also the order of drawing.
  std::vector<size_t> Ordem(Pecas.size());
  std::iota(Ordem.begin(), Ordem.end(), 0);
  // From top to bottom, so an object that pushes is reached before those it pushes and its shift
  // is final when they read it.
  std::stable_sort(Ordem.begin(), Ordem.end(), [&](size_t A, size_t B) {
    return Pecas[A].Topo != Pecas[B].Topo ? Pecas[A].Topo < Pecas[B].Topo : Pecas[A].Base() < Pecas[B].Base();
  });
  // Shapes stretch around others and anchored objects follow the bottom, so neither pushes what
  // lies below.
  auto Empurra = [&](const TPeca& Q) { return !Q.Forma && !Q.Objeto->AncoraBase; };
  // Objects whose sides only touch do not count as overlapping.
  auto Sobrepoe = [](const TObjeto& A, const TObjeto& B) {
    return A.Esquerda < B.Esquerda + B.Largura - Folga && B.Esquerda < A.Esquerda + A.Largura - Folga;
  };
  // Takes the largest push rather than the sum; growth adds up down a column through
  // Q.Deslocamento. Example: A grows by 15, so B below it moves 15; B grows by 5, so C below B
  // moves 20.
  for (size_t I = 0; I < Ordem.size(); ++I) {
    TPeca& P = Pecas[Ordem[I]];
    if (P.Objeto->AncoraBase) continue;
    for (size_t J = 0; J < I; ++J) {
      const TPeca& Q = Pecas[Ordem[J]];
      if (Empurra(Q) && Q.Base() <= P.Topo + Folga && Sobrepoe(*P.Objeto, *Q.Objeto))
        P.Deslocamento = std::max(P.Deslocamento, Q.Deslocamento + Q.Crescimento());
    }
  }
  // Has to follow the loop above, as it reads the final shifts. A box from 0 to 40 around a memo
  // from 10 to 30 that grows by 12 stretches by 12; only growth beyond the box's own shift counts.
  for (TPeca& S : Pecas) {
    if (!S.Forma || S.Objeto->AncoraBase) continue;
    double Base = S.Deslocamento;
    for (const TPeca& Q : Pecas)
      if (Empurra(Q) && Q.Topo >= S.Topo - Folga && Q.Base() <= S.Base() + Folga)
        Base = std::max(Base, Q.Deslocamento + Q.Crescimento());
    S.Esticamento = Base - S.Deslocamento;
  }
  double Final = Altura;
  // An auto-sized container ends at its lowest object and may shrink, down to 0 with no objects in
  // it. Anchored ones are left out, since their place depends on this result.
  if (AutoTamanho) {
    Final = 0;
    for (const TPeca& P : Pecas)
      if (!P.Objeto->AncoraBase) Final = std::max(Final, P.Topo + P.Deslocamento + P.AlturaFinal());
  } else {
    // A fixed height is the minimum and grows by the largest move of a bottom edge, so the
    // designed space below is kept: 50 with a move of 15 gives 65.
    for (const TPeca& P : Pecas)
      if (!P.Objeto->AncoraBase) Final = std::max(Final, Altura + P.DeslocamentoBase());
  }
  // Keeps the designed distance to the bottom; the shift is negative when the container shrank.
  for (TPeca& P : Pecas)
    if (P.Objeto->AncoraBase) P.Deslocamento = Final - Altura;
  return Final;
}

void EmiteBordas(const TBordas& B, const TRetangulo& R, std::vector<TItem>& Itens) {
  auto Linha = [&](double X1, double Y1, double X2, double Y2) {
    Poe(Itens, TItemLinha{X1, Y1, X2, Y2, B.Cor, B.Largura});
  };
  if (B.Superior) Linha(R.X, R.Y, R.Direita(), R.Y);
  if (B.Inferior) Linha(R.X, R.Base(), R.Direita(), R.Base());
  if (B.Esquerda) Linha(R.X, R.Y, R.X, R.Base());
  if (B.Direita) Linha(R.Direita(), R.Y, R.Direita(), R.Base());
}

void EmiteTexto(const TRotulo& Rotulo, TRetangulo Caixa, std::shared_ptr<const TLayoutTexto> Medido,
                std::vector<TItem>& Itens) {
  TItemTexto T{Caixa,           Rotulo.Texto,       Rotulo.Fonte, Rotulo.Alinhamento, Rotulo.AlinhamentoVertical,
               Rotulo.QuebraLinha, Rotulo.Rotacao};
  // Auto-size means width for a label and height for a memo, and Mede has already dealt with the
  // latter.
  const bool AutoLargura = Rotulo.AutoTamanho && !EhMemo(Rotulo);
  // The text of a field depends on the page, so it travels as Campo and is fitted later by
  // ResolveCampos.
  if (auto* Info = dynamic_cast<const TInfoSistema*>(&Rotulo))
    T.Campo = std::make_shared<const TFormatoInfo>(TFormatoInfo{Info->Texto, Info->Info, Info->Formata, AutoLargura});
  else
    AjustaTexto(T, AutoLargura);
  // After AjustaTexto, which clears the layout.
  if (Medido) T.Layout = std::move(Medido);
  // Emitted before the text so that it lies beneath, and after the fitting so that it takes the
  // fitted box.
  if (Rotulo.CorFundo) Poe(Itens, TItemCaixa{T.Caixa, *Rotulo.CorFundo});
  Poe(Itens, std::move(T));
}

void EmiteImagem(const TImagem& Imagem, const TRetangulo& R, std::vector<TItem>& Itens) {
  if (Imagem.Vazia()) return;
  const TDadosImagem& D = *Imagem.Dados();
  TRetangulo Destino = R;
  if (!Imagem.Esticada) {
    // One unit per pixel unless scaled.
    const double Fator = Imagem.Escalonada ? std::min(R.L / D.Largura, R.A / D.Altura) : 1.0;
    Destino.L = D.Largura * Fator;
    Destino.A = D.Altura * Fator;
    if (Imagem.Centralizada) {
      Destino.X += (R.L - Destino.L) / 2;
      Destino.Y += (R.A - Destino.A) / 2;
    }
  }
  // The frame goes along as the clip, so a picture larger than it is cut to the frame.
  Poe(Itens, TItemImagem{Destino, R, Imagem.Dados()});
}

void Emite(const TPeca& P, const TRetangulo& R, std::vector<TItem>& Itens) {
  const TObjeto& O = *P.Objeto;
  if (auto* Painel = dynamic_cast<const TPainel*>(&O)) {
    if (Painel->CorFundo) Poe(Itens, TItemCaixa{R, *Painel->CorFundo});
    // Copies each item, as the piece is const, and moves it from the panel's coordinates to the
    // container's.
    for (TItem Item : P.Conteudo.Itens) {
      Desloca(Item, R.X, R.Y);
      Itens.push_back(std::move(Item));
    }
  } else if (auto* Rotulo = dynamic_cast<const TRotulo*>(&O)) {
    EmiteTexto(*Rotulo, R, P.Texto, Itens);
  } else if (auto* Caixa = dynamic_cast<const TCaixa*>(&O)) {
    Poe(Itens, TItemCaixa{R, Caixa->CorFundo, Caixa->CorBorda, Caixa->LarguraBorda, Caixa->Estilo, Caixa->Elipse});
  } else if (auto* Linha = dynamic_cast<const TLinha*>(&O)) {
    // Starts as a horizontal line along the top of the frame; the other orientations only change
    // the end point.
    TItemLinha L{R.X, R.Y, R.Direita(), R.Y, Linha->Cor, Linha->LarguraLinha, Linha->Estilo};
    if (Linha->Orientacao == TOrientacaoLinha::Vertical) L.X2 = R.X, L.Y2 = R.Base();
    if (Linha->Orientacao == TOrientacaoLinha::Diagonal) L.Y2 = R.Base();
    Poe(Itens, L);
  } else if (auto* Imagem = dynamic_cast<const TImagem*>(&O)) {
    EmiteImagem(*Imagem, R, Itens);
  } else if (auto* Codigo = dynamic_cast<const TCodigoBarras*>(&O)) {
    Poe(Itens, TItemBarras{BarrasCodigo(*Codigo, R), Codigo->Cor});
  }
  // Comes last so that the borders lie over the content.
  EmiteBordas(O.Bordas, R, Itens);
}

TBandaMontada MontaContainer(const TContainer& Container, double Altura, bool AutoTamanho) {
  // Hidden objects are left out before the flow, so they take no space and push nothing.
  std::vector<TPeca> Pecas;
  for (const auto& O : Container.Objetos())
    if (O->Visivel) Pecas.push_back(Mede(*O));
  TBandaMontada M;
  // Needs the pieces measured, and must finish before the first is emitted, since a later object
  // can stretch an earlier one.
  M.Altura = Flui(Pecas, Altura, AutoTamanho);
  for (const TPeca& P : Pecas)
    Emite(P, {P.Objeto->Esquerda, P.Topo + P.Deslocamento, P.Objeto->Largura, P.AlturaFinal()}, M.Itens);
  return M;
}

// The vertical span of an item and whether a cut may pass through it. Unrotated texts, boxes and
// vertical lines can be cut; pictures, barcodes and turned texts stay whole.
struct TExtensao {
  double Topo, Base;
  bool Divisivel;
};

TExtensao Extensao(const TItem& Item) {
  if (auto* T = std::get_if<TItemTexto>(&Item)) return {T->Caixa.Y, T->Caixa.Base(), T->Rotacao == 0};
  if (auto* C = std::get_if<TItemCaixa>(&Item)) return {C->Caixa.Y, C->Caixa.Base(), true};
  if (auto* L = std::get_if<TItemLinha>(&Item)) return {std::min(L->Y1, L->Y2), std::max(L->Y1, L->Y2), L->X1 == L->X2};
  if (auto* I = std::get_if<TItemImagem>(&Item)) return {I->Recorte.Y, I->Recorte.Base(), false};
  const auto& Barras = std::get<TItemBarras>(Item).Barras;
  TExtensao E{0, 0, false};
  for (size_t I = 0; I < Barras.size(); ++I) {
    E.Topo = I == 0 ? Barras[I].Y : std::min(E.Topo, Barras[I].Y);
    E.Base = I == 0 ? Barras[I].Base() : std::max(E.Base, Barras[I].Base());
  }
  return E;
}

// The lines of a text that end at or above Corte.
size_t LinhasAte(const std::vector<double>& Fins, double Topo, double Corte) {
  size_t K = 0;
  while (K < Fins.size() && Topo + Fins[K] <= Corte + Folga) ++K;
  return K;
}

// Where the cut may go given the items it crosses.
double PontoDeCorte(const std::vector<TItem>& Itens, double Corte) {
  // Moving the cut up can make it cross an item it used to clear, so the items are gone through
  // again until nothing changes. The cut only ever moves up.
  for (bool Mudou = true; Mudou;) {
    Mudou = false;
    for (const TItem& Item : Itens) {
      const TExtensao E = Extensao(Item);
      if (!(E.Topo < Corte - Folga && E.Base > Corte + Folga)) continue;
      double Possivel = Corte;
      if (!E.Divisivel) {
        Possivel = E.Topo;
      } else if (auto* T = std::get_if<TItemTexto>(&Item)) {
        const auto Fins = FimLinhasItem(*T);
        const size_t K = LinhasAte(Fins, E.Topo, Corte);
        // Goes back to the end of the last line that fits, or to the top of the text when none
        // does. When all the lines fit, just the empty part of the box is crossed and the cut
        // stays.
        if (K < Fins.size()) Possivel = K == 0 ? E.Topo : E.Topo + Fins[K - 1];
      }
      if (Possivel < Corte - Folga) {
        Corte = Possivel;
        Mudou = true;
      }
    }
  }
  return Corte;
}

}  // namespace

TBandaMontada MontaBanda(const TBanda& Banda, double Largura) {
  TBandaMontada M = MontaContainer(Banda, Banda.Altura, Banda.AutoTamanho);
  const TRetangulo Area{0, 0, Largura, M.Altura};
  // Put in front of the other items to lie beneath them; it can only be made now, as the final
  // height comes out of MontaContainer.
  if (Banda.CorFundo)
    M.Itens.emplace(M.Itens.begin(), std::in_place_type<TItemCaixa>, TItemCaixa{Area, *Banda.CorFundo});
  EmiteBordas(Banda.Bordas, Area, M.Itens);
  return M;
}

// For a panel assembled on its own. Inside a container, Emite adds the background and borders
// instead, so they are not part of Conteudo.
TBandaMontada MontaPainel(const TPainel& Painel) {
  TBandaMontada M = MontaContainer(Painel, Painel.Altura, false);
  if (Painel.CorFundo)
    M.Itens.emplace(M.Itens.begin(), std::in_place_type<TItemCaixa>,
                    TItemCaixa{{0, 0, Painel.Largura, M.Altura}, *Painel.CorFundo});
  EmiteBordas(Painel.Bordas, {0, 0, Painel.Largura, M.Altura}, M.Itens);
  return M;
}

TBandaMontada Divide(TBandaMontada& Banda, double Corte, bool Forca) {
  double C = PontoDeCorte(Banda.Itens, Corte);
  if (C <= Folga) {
    // Nothing fits above the cut: the answer is empty and Banda is left as it was.
    if (!Forca) return {};
    // Forced, the cut stays where it was asked for, even across items that cannot be divided; this
    // lets the caller move on when a band would not fit otherwise.
    C = Corte;
  }
  TBandaMontada Acima;
  Acima.Altura = C;
  std::vector<TItem> Resto;
  double AlturaResto = Banda.Altura - C;
  for (TItem& Item : Banda.Itens) {
    const TExtensao E = Extensao(Item);
    // Tested first, so an item that merely touches the cut, such as a horizontal line on it, stays
    // above.
    if (E.Base <= C + Folga) {
      Acima.Itens.push_back(std::move(Item));
    } else if (E.Topo >= C - Folga) {
      Desloca(Item, 0, -C);
      Resto.push_back(std::move(Item));
    } else if (auto* T = std::get_if<TItemTexto>(&Item); T && E.Divisivel) {
      const auto Fins = FimLinhasItem(*T);
      const size_t K = LinhasAte(Fins, E.Topo, C);
      // Either no line ends above a forced cut, and the text goes above whole, or all of them do,
      // and only the box is shortened to the cut.
      if (K == 0 || K == Fins.size()) {
        if (K > 0) T->Caixa.A = C - E.Topo;
        Acima.Itens.push_back(std::move(Item));
        continue;
      }
      // Copied before the upper part changes. Both halves keep the whole text and its layout; the
      // range of lines tells them apart, so a second cut works the same way.
      TItemTexto Baixo = *T;
      T->FimLinhas = T->PrimeiraLinha + K;
      T->Caixa.A = Fins[K - 1];
      // Top alignment in both halves, or DispoeLinhas would place the lines again by the new box
      // heights.
      T->AlinhamentoVertical = TAlinhamentoVertical::Topo;
      Baixo.PrimeiraLinha += K;
      Baixo.Caixa.Y = 0;
      Baixo.Caixa.A = E.Base - (E.Topo + Fins[K - 1]);
      Baixo.AlinhamentoVertical = TAlinhamentoVertical::Topo;
      // The text may break above the cut and need more room below. Example: a band 45 high cut at
      // 27 leaves 18, but a text ending at 45 that broke at 25 needs 20.
      AlturaResto = std::max(AlturaResto, Baixo.Caixa.A);
      Acima.Itens.push_back(std::move(Item));
      Poe(Resto, std::move(Baixo));
    } else if (auto* Caixa = std::get_if<TItemCaixa>(&Item)) {
      TItemCaixa Baixo = *Caixa;
      // The two heights add up to the old one: a box from 10 to 50 cut at 30 gives 20 above and 20
      // below.
      Caixa->Caixa.A = C - E.Topo;
      Baixo.Caixa.Y = 0;
      Baixo.Caixa.A = E.Base - C;
      Acima.Itens.push_back(std::move(Item));
      Poe(Resto, Baixo);
    } else if (auto* Linha = std::get_if<TItemLinha>(&Item); Linha && E.Divisivel) {
      TItemLinha Baixo = *Linha;
      // Written from top to bottom, since the line may have been drawn upwards.
      Linha->Y1 = E.Topo, Linha->Y2 = C;
      Baixo.Y1 = 0, Baixo.Y2 = E.Base - C;
      Acima.Itens.push_back(std::move(Item));
      Poe(Resto, Baixo);
    } else {
      // Reached only with a forced cut: what cannot be divided stays whole in the upper part.
      Acima.Itens.push_back(std::move(Item));
    }
  }
  // Replaced only after the loop, which is still reading the old items.
  Banda.Itens = std::move(Resto);
  Banda.Altura = AlturaResto;
  return Acima;
}

namespace {

std::string ValorInfo(TTipoInfo Tipo, const TInfoPagina& Info) {
  switch (Tipo) {
    case TTipoInfo::NumeroPagina: return std::to_string(Info.Pagina);
    case TTipoInfo::TotalPaginas: return std::to_string(Info.TotalPaginas);
    // Page 3 of 12 gives "3/12".
    case TTipoInfo::PaginaDeTotal: return std::to_string(Info.Pagina) + "/" + std::to_string(Info.TotalPaginas);
    case TTipoInfo::Data: return FormatDateTime("dd/mm/yyyy", Info.Momento);
    case TTipoInfo::Hora: return FormatDateTime("hh:nn:ss", Info.Momento);
    case TTipoInfo::DataHora: return FormatDateTime("dd/mm/yyyy hh:nn:ss", Info.Momento);
  }
  return {};
}

}  // namespace

// Run once the page total is known. Items without a Campo are passed over, and so are fields
// already resolved.
void ResolveCampos(TPagina& Pagina, const TInfoPagina& Info) {
  for (TItem& Item : Pagina.Itens) {
    auto* T = std::get_if<TItemTexto>(&Item);
    if (!T || !T->Campo) continue;
    const TFormatoInfo& F = *T->Campo;
    // A Formata function supplies the entire text; without one, the value follows the fixed text.
    T->Texto = F.Formata ? F.Formata(Info) : F.Texto + ValorInfo(F.Info, Info);
    AjustaTexto(*T, F.AutoTamanho);
    // Comes last, because F refers to the data this releases.
    T->Campo.reset();
  }
}

}  // namespace Rel
