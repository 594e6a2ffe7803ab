/*
 * Adds font, colour and picture samples to a screen's layout and keeps them in step with the
 * fields behind them. Builders such as Fonte and Cor create the controls and register a data link
 * through Segue, whose callback repaints the sample when the field or row changes. The "..."
 * buttons go the other way: they open a dialog and write the choice to the fields, and the links
 * then refresh the sample. Writing requires the dataset to be in edit or insert state, while
 * showing copes with a closed or empty one.
 */
#include "forms/cadastros/AmostrasLayout.h"

#include <algorithm>
#include <exception>

#include "Lib/printing/KvImagens.h"
#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Cores.h"
#include "platform/ui/Dialogos.h"

namespace {

bool Editando(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

bool Ativo(const TClientDataSet& D) { return D.Active() && !D.IsEmpty(); }

}  // namespace

TAmostrasLayout::~TAmostrasLayout() {
  // The link callbacks point into this object and its controls, so the links are cut before the
  // members are destroyed.
  for (auto& L : FLigacoes) L->SetDataSource(nullptr);
}

TAmostrasLayout::TFonte& TAmostrasLayout::Fonte(TWinControl& Pai, TDataSource& Dados, const std::string& Sufixo,
                                                bool ExemploAoLado) {
  // The font record sits on the heap behind a unique_ptr, so its address stays the same when
  // FFontes grows. The callbacks below hold references to it and depend on that.
  auto& F = *FFontes.emplace_back(std::make_unique<TFonte>());
  F.Dados = &Dados;
  F.Sufixo = Sufixo;
  Rotulo(Pai, ("LbFonte" + Sufixo).c_str(), "Fonte:", 0, 6);
  F.BtnFonte = Botao(Pai, "BtnFonte" + Sufixo, 60, 2, [this, &F] { EscolheFonte(F); });
  Rotulo(Pai, ("LbCorFonte" + Sufixo).c_str(), "Cor", 0, 34);
  F.PnCor = Amostra(Pai, "PnCorFonte" + Sufixo, 60, 30);
  const std::string Cor = "CORFONTE" + Sufixo;
  F.BtnCor = Botao(Pai, "BtnCorFonte" + Sufixo, 124, 30,
                   [this, &Dados, Cor] { EscolheCor(Dados, Cor.c_str(), nullptr); });
  Rotulo(Pai, ("LbTituloExemplo" + Sufixo).c_str(), "Exemplo", ExemploAoLado ? 164 : 0, ExemploAoLado ? 6 : 60);
  F.PnExemplo = Amostra(Pai, "PnExemplo" + Sufixo, 0, 0);
  F.PnExemplo->SetBounds(ExemploAoLado ? 224 : 0, ExemploAoLado ? 2 : 78, 220, 50);
  F.PnExemplo->SetColor(clWindow);
  F.LbExemplo = Rotulo(*F.PnExemplo, ("LbExemplo" + Sufixo).c_str(), "AaBbYyZz", 4, 4);
  F.LbExemplo->SetParentFont(false);
  F.LbExemplo->SetAutoSize(false);
  F.LbExemplo->SetBounds(4, 4, 212, 42);
  // All six columns lead to the same full refresh, so a change to one of them redraws the whole
  // sample. The suffix lets one table hold several fonts: with "X", the first column is
  // "NOMEFONTEX".
  for (const char* Coluna : {"NOMEFONTE", "CORFONTE", "TAMANHOFONTE", "FONTENEGRITO", "FONTEITALICO", "FONTESUBLINHADO"})
    Segue(Dados, (Coluna + Sufixo).c_str(), [this, &F] { MostraFonte(F); });
  return F;
}

void TAmostrasLayout::MostraFonte(TFonte& F) {
  const TClientDataSet& D = *F.Dados->DataSet();
  TFont& Fonte = *F.LbExemplo->Font();
  // With no row the sample keeps the font it last had. With a row, a blank name or a size of zero
  // or less also keeps the current value, whereas colour and style are always replaced, a style
  // flag being on only for "S".
  if (Ativo(D)) {
    const auto Valor = [&D, &F](const char* Coluna) { return D.FieldByName(Coluna + F.Sufixo).AsString(); };
    if (const std::string Nome = Utf8::Apara(Valor("NOMEFONTE")); !Nome.empty()) Fonte.SetName(Nome);
    Fonte.SetColor(CorDoTexto(Valor("CORFONTE")));
    if (const int Tamanho = D.FieldByName("TAMANHOFONTE" + F.Sufixo).AsInteger(); Tamanho > 0) Fonte.SetSize(Tamanho);
    Fonte.SetStyle((Valor("FONTENEGRITO") == "S" ? fsBold : 0) | (Valor("FONTEITALICO") == "S" ? fsItalic : 0) |
                   (Valor("FONTESUBLINHADO") == "S" ? fsUnderline : 0));
  }
  F.PnCor->SetColor(Fonte.Color());
}

void TAmostrasLayout::EscolheFonte(TFonte& F) {
  TClientDataSet& D = *F.Dados->DataSet();
  if (!Editando(D)) return;
  TFontDialog Dialogo(&FTela);
  // The dialog opens on the font shown and edits its own copy. That copy matters below too: each
  // field written can fire MostraFonte, which changes the sample's font halfway, while the values
  // still to be written come from the dialog.
  Dialogo.Font()->Assign(*F.LbExemplo->Font());
  if (!Dialogo.Execute()) return;
  const TFont& Fonte = *Dialogo.Font();
  const auto Grava = [&D, &F](const char* Coluna, const std::string& Valor) {
    D.FieldByName(Coluna + F.Sufixo).SetAsString(Valor);
  };
  Grava("NOMEFONTE", Fonte.Name());
  Grava("CORFONTE", ColorToString(Fonte.Color()));
  D.FieldByName("TAMANHOFONTE" + F.Sufixo).SetAsInteger(Fonte.Size());
  Grava("FONTENEGRITO", Fonte.Bold() ? "S" : "N");
  Grava("FONTEITALICO", Fonte.Style() & fsItalic ? "S" : "N");
  Grava("FONTESUBLINHADO", Fonte.Style() & fsUnderline ? "S" : "N");
}

TPanel* TAmostrasLayout::Cor(TWinControl& Pai, TDataSource& Dados, const char* Campo, const char* Nome, int Left,
                             int Top) {
  TPanel* Painel = Amostra(Pai, Nome, Left, Top);
  // The column name is copied into the callback because it runs long after this call, when the
  // caller's pointer may be gone. A dataset with no row shows the plain button face colour.
  Segue(Dados, Campo, [Painel, &Dados, Coluna = std::string(Campo)] {
    const TClientDataSet& D = *Dados.DataSet();
    Painel->SetColor(Ativo(D) ? CorDoTexto(D.FieldByName(Coluna).AsString()) : clBtnFace);
  });
  return Painel;
}

void TAmostrasLayout::EscolheCor(TDataSource& Dados, const char* Campo, const TWinControl* Controle) {
  TClientDataSet& D = *Dados.DataSet();
  // Controle is the field's own control: when it is disabled the button does nothing. Null means
  // there is none to consult, as for the font colours.
  if (!Editando(D) || (Controle && !Controle->Enabled())) return;
  TColorDialog Dialogo(&FTela);
  Dialogo.SetColor(CorDoTexto(D.FieldByName(Campo).AsString()));
  if (Dialogo.Execute()) D.FieldByName(Campo).SetAsString(ColorToString(Dialogo.Color()));
}

TPanel& TAmostrasLayout::PainelADireita(TWinControl& Campos, const std::vector<TControl*>& Alargar, const char* Nome,
                                        int Largura) {
  int Direita = 0;
  // Measured before the new panel gets its parent, so the panel doesn't count itself.
  for (const TControl* C : Campos.Controls()) Direita = std::max(Direita, C->Left() + C->Width());
  auto* Painel = new TPanel(&FTela);
  Painel->SetName(Nome);
  Painel->SetParent(&Campos);
  Painel->SetBounds(Direita + 8, 0, Largura, Campos.Height());
  // The shortfall, counting 8 before the panel and 4 after it. With controls ending at 300, a
  // panel of 200 and a width of 400, it is 300 + 8 + 200 + 4 - 400 = 112, and each control in
  // Alargar grows by 112.
  if (const int Falta = Direita + 8 + Largura + 4 - Campos.Width(); Falta > 0) {
    for (TControl* C : Alargar) C->SetWidth(C->Width() + Falta);
    // What holds the widened controls widens to hold them, up to the window.
    TControl* C = Alargar.empty() ? &Campos : Alargar.back();
    // Climbs from the last control of Alargar, widening each parent just enough to hold its child
    // plus 8 and never narrowing one. When the climb stops at the window, C is the outermost
    // container, which the window's client width is then fitted to.
    for (TWinControl* Pai = C->Parent(); Pai && Pai != &FTela; C = Pai, Pai = Pai->Parent())
      Pai->SetWidth(std::max(Pai->Width(), C->Left() + C->Width() + 8));
    FTela.SetClientWidth(std::max(FTela.ClientWidth(), C->Left() + C->Width() + 8));
  }
  return *Painel;
}

TPanel* TAmostrasLayout::CoresImagem(TWinControl& Pai, TTelaGenerica::TDetalhe& Imagens) {
  const auto Escolhe = [this, &Imagens](const char* Campo) {
    // The field's control is looked up at the click, not while building, so its enabled state is
    // the current one. The map needs an entry for Campo, since at() throws without it.
    return [this, &Imagens, Campo] { EscolheCor(Imagens.Fonte, Campo, Imagens.Controles.at(Campo)); };
  };
  const TLabel* Rotulos[] = {Rotulo(Pai, "LbCorImagem", "Cor", 0, 6), Rotulo(Pai, "LbCorBordaImagem", "Cor Borda", 0, 34)};
  // Both swatches line up after the wider label: labels 24 and 50 wide put them at 56. The buttons
  // follow at 120, past a swatch of 60 and a gap of 4.
  const int Coluna = std::max(Rotulos[0]->Width(), Rotulos[1]->Width()) + 6;
  TPanel* PnCor = Cor(Pai, Imagens.Fonte, "COR", "PnCor", Coluna, 2);
  Botao(Pai, "BtnCor", Coluna + 64, 2, Escolhe("COR"));
  Cor(Pai, Imagens.Fonte, "CORBORDA", "PnCorBorda", Coluna, 30);
  Botao(Pai, "BtnCorBorda", Coluna + 64, 30, Escolhe("CORBORDA"));
  return PnCor;
}

TLabel* TAmostrasLayout::Rotulo(TWinControl& Pai, const char* Nome, const std::string& Caption, int Left, int Top) {
  auto* L = new TLabel(&FTela);
  L->SetName(Nome);
  L->SetParent(&Pai);
  L->SetCaption(Caption);
  L->SetLeft(Left);
  L->SetTop(Top);
  return L;
}

TButton* TAmostrasLayout::Botao(TWinControl& Pai, const std::string& Nome, int Left, int Top,
                                std::function<void()> Clique) {
  auto* B = new TButton(&FTela);
  B->SetName(Nome);
  B->SetParent(&Pai);
  B->SetCaption("...");
  B->SetBounds(Left, Top, 24, 22);
  B->OnClick = [Clique](TComponent*) { Clique(); };
  return B;
}

TPanel* TAmostrasLayout::Amostra(TWinControl& Pai, const std::string& Nome, int Left, int Top) {
  auto* P = new TPanel(&FTela);
  P->SetName(Nome);
  P->SetParent(&Pai);
  P->SetBounds(Left, Top, 60, 22);
  P->SetBevelOuter(bvLowered);
  return P;
}

void TAmostrasLayout::Segue(TDataSource& Dados, const char* Campo, std::function<void()> Muda) {
  auto& Ligacao = FLigacoes.emplace_back(std::make_unique<TFieldDataLink>());
  Ligacao->SetDataSource(&Dados);
  Ligacao->SetFieldName(Campo);
  // Set last, so attaching the source and the field can't call Muda early. The link itself stays
  // in FLigacoes, which keeps the callback alive and lets the destructor cut it.
  Ligacao->OnDataChange = std::move(Muda);
}

void TAmostrasLayout::MostraImagem(TPanel& Quadro, TImage& Imagem, int Chave) {
  // A repeated key skips the load, so moving between rows with the same picture costs nothing. Key
  // 0 always goes through the load, whatever was shown before.
  if (Chave != FImagemMostrada || !Chave) {
    CarregaImagemBanco(Chave, *Imagem.Picture());
    FImagemMostrada = Chave;
  }
  // The image fills the frame less 2 on each side but never gets smaller than its picture. In a
  // frame 200 wide, a picture of 120 gets 196 and one of 500 keeps 500.
  Imagem.SetBounds(2, 2, std::max(Imagem.Picture()->Width(), Quadro.ClientWidth() - 4),
                   std::max(Imagem.Picture()->Height(), Quadro.ClientHeight() - 4));
}

// Text that can't be read as a colour becomes black instead of an exception, which would otherwise
// escape from the data link callbacks while a row is being shown.
TColor TAmostrasLayout::CorDoTexto(const std::string& Texto) {
  try {
    return TextoParaCor(Texto);
  } catch (const std::exception&) {
    return clBlack;
  }
}
