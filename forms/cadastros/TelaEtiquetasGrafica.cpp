// The graphic label editor's window beyond its definition: the field's font
// and colour through the platform's dialogs with a sample of the font, the
// note on "Comprimento" for barcodes, and the items' colour panels and the
// preview of their picture.
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/printing/KvImagens.h"
#include "forms/cadastros/TelaEtiquetas.h"
#include "platform/data/DataSource.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Dialogos.h"

namespace {

constexpr const char* NotaComprimento =
    "Para Código de Barras o campo \"Comprimento\" faz referência a expessura da Barra";

bool Editando(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

class TCadConfiguracaoEtiquetasGrafica : public TTelaEtiquetas {
public:
  TCadConfiguracaoEtiquetasGrafica(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaEtiquetas(Dono, Definicao) {
    TDetalhe& Campos = *Detalhe("Campos");
    TPanel& Fonte = PainelADireita(Campos, "PnFonte", 230);
    Rotulo(Fonte, "LbFonte", "Fonte:", 0, 6);
    BtnFonte = Botao(Fonte, "BtnFonte", 60, 2, [this] { EscolheFonte(); });
    Rotulo(Fonte, "LbCorFonte", "Cor", 0, 34);
    PnCorFonte = Amostra(Fonte, "PnCorFonte", 60, 30);
    BtnCorFonte = Botao(Fonte, "BtnCorFonte", 124, 30, [this] { EscolheCor(*Detalhe("Campos"), "CORFONTE"); });
    Rotulo(Fonte, "LbTituloExemplo", "Exemplo", 0, 60);
    PnExemplo = Amostra(Fonte, "PnExemplo", 0, 78);
    PnExemplo->SetBounds(0, 78, 220, 50);
    PnExemplo->SetColor(clWindow);
    LbExemplo = Rotulo(*PnExemplo, "LbExemplo", "AaBbYyZz", 4, 4);
    LbExemplo->SetParentFont(false);
    LbExemplo->SetAutoSize(false);
    LbExemplo->SetBounds(4, 4, 212, 42);
    LbNotaComprimento = Rotulo(Fonte, "LbNotaComprimento", NotaComprimento, 0, 136);
    LbNotaComprimento->SetAutoSize(false);
    LbNotaComprimento->SetWordWrap(true);
    LbNotaComprimento->SetBounds(0, 136, 220, 42);
    for (const char* Campo : {"NOMEFONTE", "CORFONTE", "TAMANHOFONTE", "FONTENEGRITO", "FONTEITALICO",
                              "FONTESUBLINHADO", "FK_FORMATOIMPRESSAOCAMPO"})
      Segue(Campos, Campo, [this] { MostraFonte(); });
    TWinControl* Tamanho = Campos.Controles.at("TAMANHOFONTE");
    Tamanho->OnEnter = [this, Antes = Tamanho->OnEnter](TComponent* Sender) {
      if (Antes) Antes(Sender);
      FTamanhoNaEntrada = Detalhe("Campos")->DataSet.FieldByName("TAMANHOFONTE").AsString();
    };
    Tamanho->OnExit = [this, Antes = Tamanho->OnExit](TComponent* Sender) {
      if (Antes) Antes(Sender);
      TClientDataSet& D = Detalhe("Campos")->DataSet;
      if (Editando(D) && D.FieldByName("TAMANHOFONTE").AsString() != FTamanhoNaEntrada) EscolheFonte();
    };

    TDetalhe& Imagens = *Detalhe("Imagens");
    TPanel& Cores = PainelADireita(Imagens, "PnCores", 230);
    Rotulo(Cores, "LbCorImagem", "Cor", 0, 6);
    PnCor = Amostra(Cores, "PnCor", 60, 2);
    PnCor->OnClick = [this](TComponent*) { EscolheCor(*Detalhe("Imagens"), "COR"); };
    BtnCor = Botao(Cores, "BtnCor", 124, 2, [this] { EscolheCor(*Detalhe("Imagens"), "COR"); });
    Rotulo(Cores, "LbCorBordaImagem", "Cor Borda", 0, 34);
    PnCorBorda = Amostra(Cores, "PnCorBorda", 60, 30);
    BtnCorBorda = Botao(Cores, "BtnCorBorda", 124, 30, [this] { EscolheCor(*Detalhe("Imagens"), "CORBORDA"); });
    PnImagem = Amostra(Cores, "PnImagem", 0, 58);
    PnImagem->SetBounds(0, 58, 220, std::max(Cores.Height() - 62, 60));
    ImImagem = new TImage(this);
    ImImagem->SetName("ImImagem");
    ImImagem->SetParent(PnImagem);
    for (const char* Campo : {"COR", "CORBORDA", "FK_IMAGENS", "FK_TIPOIMAGEM"})
      Segue(Imagens, Campo, [this] { MostraImagem(); });
  }

  ~TCadConfiguracaoEtiquetasGrafica() override {
    for (auto& L : FLigacoes) L->SetDataSource(nullptr);
  }

  TButton* BtnFonte;
  TPanel* PnCorFonte;
  TButton* BtnCorFonte;
  TPanel* PnExemplo;
  TLabel* LbExemplo;
  TLabel* LbNotaComprimento;
  TPanel* PnCor;
  TButton* BtnCor;
  TPanel* PnCorBorda;
  TButton* BtnCorBorda;
  TPanel* PnImagem;
  TImage* ImImagem;

private:
  // A panel right of the item's fields, as high as they are; the item's
  // group and the window widen when there is no room.
  TPanel& PainelADireita(TDetalhe& D, const char* Nome, int Largura) {
    auto& Campos = dynamic_cast<TWinControl&>(*FindComponent("Pnl" + D.Definicao.Nome));
    int Direita = 0;
    for (const TControl* C : Campos.Controls()) Direita = std::max(Direita, C->Left() + C->Width());
    auto* Painel = new TPanel(this);
    Painel->SetName(Nome);
    Painel->SetParent(&Campos);
    Painel->SetBounds(Direita + 8, 0, Largura, Campos.Height());
    if (const int Falta = Direita + 8 + Largura + 4 - Campos.Width(); Falta > 0) {
      for (TControl* C : {static_cast<TControl*>(&Campos), static_cast<TControl*>(D.Grid),
                          static_cast<TControl*>(D.Grupo)})
        C->SetWidth(C->Width() + Falta);
      SetClientWidth(std::max(ClientWidth(), D.Grupo->Left() + D.Grupo->Width() + 8));
    }
    return *Painel;
  }

  TLabel* Rotulo(TWinControl& Pai, const char* Nome, const char* Caption, int Left, int Top) {
    auto* L = new TLabel(this);
    L->SetName(Nome);
    L->SetParent(&Pai);
    L->SetCaption(Caption);
    L->SetLeft(Left);
    L->SetTop(Top);
    return L;
  }

  TButton* Botao(TWinControl& Pai, const char* Nome, int Left, int Top, std::function<void()> Clique) {
    auto* B = new TButton(this);
    B->SetName(Nome);
    B->SetParent(&Pai);
    B->SetCaption("...");
    B->SetBounds(Left, Top, 24, 22);
    B->OnClick = [Clique](TComponent*) { Clique(); };
    return B;
  }

  TPanel* Amostra(TWinControl& Pai, const char* Nome, int Left, int Top) {
    auto* P = new TPanel(this);
    P->SetName(Nome);
    P->SetParent(&Pai);
    P->SetBounds(Left, Top, 60, 22);
    P->SetBevelOuter(bvLowered);
    return P;
  }

  // Runs Muda whenever the item's field shows another value: a scroll, a
  // value typed or chosen.
  void Segue(TDetalhe& D, const char* Campo, std::function<void()> Muda) {
    auto& Ligacao = FLigacoes.emplace_back(std::make_unique<TFieldDataLink>());
    Ligacao->SetDataSource(&D.Fonte);
    Ligacao->SetFieldName(Campo);
    Ligacao->OnDataChange = std::move(Muda);
  }

  static bool Ativo(const TClientDataSet& D) { return D.Active() && !D.IsEmpty(); }

  void MostraFonte() {
    TClientDataSet& D = Detalhe("Campos")->DataSet;
    TFont& F = *LbExemplo->Font();
    if (Ativo(D)) {
      if (const std::string Nome = Utf8::Apara(D.FieldByName("NOMEFONTE").AsString()); !Nome.empty()) F.SetName(Nome);
      F.SetColor(CorDoTexto(D.FieldByName("CORFONTE").AsString()));
      if (const int Tamanho = D.FieldByName("TAMANHOFONTE").AsInteger(); Tamanho > 0) F.SetSize(Tamanho);
      F.SetStyle((D.FieldByName("FONTENEGRITO").AsString() == "S" ? fsBold : 0) |
                 (D.FieldByName("FONTEITALICO").AsString() == "S" ? fsItalic : 0) |
                 (D.FieldByName("FONTESUBLINHADO").AsString() == "S" ? fsUnderline : 0));
    }
    PnCorFonte->SetColor(F.Color());
    const int Formato = Ativo(D) ? D.FieldByName("FK_FORMATOIMPRESSAOCAMPO").AsInteger() : 1;
    LbNotaComprimento->SetVisible(Formato != 1 && Formato != 8);
  }

  // Kind-1 items show their registered picture, sized to the larger of the
  // picture and the frame less 4.
  void MostraImagem() {
    TClientDataSet& D = Detalhe("Imagens")->DataSet;
    PnCor->SetColor(Ativo(D) ? CorDoTexto(D.FieldByName("COR").AsString()) : clBtnFace);
    PnCorBorda->SetColor(Ativo(D) ? CorDoTexto(D.FieldByName("CORBORDA").AsString()) : clBtnFace);
    const bool Figura = Ativo(D) && D.FieldByName("FK_TIPOIMAGEM").AsInteger() == 1;
    const int Chave = Figura ? D.FieldByName("FK_IMAGENS").AsInteger() : 0;
    if (Chave != FImagemMostrada || !Figura) {
      CarregaImagemBanco(Chave, *ImImagem->Picture());
      FImagemMostrada = Chave;
    }
    ImImagem->SetBounds(2, 2, std::max(ImImagem->Picture()->Width(), PnImagem->ClientWidth() - 4),
                        std::max(ImImagem->Picture()->Height(), PnImagem->ClientHeight() - 4));
  }

  // The font dialog over the field's font; on OK the field takes it.
  void EscolheFonte() {
    TClientDataSet& D = Detalhe("Campos")->DataSet;
    if (!Editando(D)) return;
    TFontDialog Dialogo(this);
    Dialogo.Font()->Assign(*LbExemplo->Font());
    if (!Dialogo.Execute()) return;
    const TFont& F = *Dialogo.Font();
    D.FieldByName("NOMEFONTE").SetAsString(F.Name());
    D.FieldByName("CORFONTE").SetAsString(ColorToString(F.Color()));
    D.FieldByName("TAMANHOFONTE").SetAsInteger(F.Size());
    D.FieldByName("FONTENEGRITO").SetAsString(F.Bold() ? "S" : "N");
    D.FieldByName("FONTEITALICO").SetAsString(F.Style() & fsItalic ? "S" : "N");
    D.FieldByName("FONTESUBLINHADO").SetAsString(F.Style() & fsUnderline ? "S" : "N");
    FTamanhoNaEntrada = D.FieldByName("TAMANHOFONTE").AsString();
  }

  // The colour dialog over the colour of the item's field, while its edit is enabled.
  void EscolheCor(TDetalhe& D, const char* Campo) {
    if (!Editando(D.DataSet) || !D.Controles.at(Campo)->Enabled()) return;
    TColorDialog Dialogo(this);
    Dialogo.SetColor(CorDoTexto(D.DataSet.FieldByName(Campo).AsString()));
    if (Dialogo.Execute()) D.DataSet.FieldByName(Campo).SetAsString(ColorToString(Dialogo.Color()));
  }

  // A colour that does not read is black.
  static TColor CorDoTexto(const std::string& Texto) {
    try {
      return TextoParaCor(Texto);
    } catch (const std::exception&) {
      return clBlack;
    }
  }

  std::vector<std::unique_ptr<TFieldDataLink>> FLigacoes;
  std::string FTamanhoNaEntrada;
  int FImagemMostrada = -1;
};

}  // namespace

TTelaGenerica* CriaCadConfiguracaoEtiquetasGrafica(TComponent* Dono) {
  extern const DefinicaoTela CadConfiguracaoEtiquetasGrafica;
  return new TCadConfiguracaoEtiquetasGrafica(Dono, CadConfiguracaoEtiquetasGrafica);
}
