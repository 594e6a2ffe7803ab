// The graphic label editor's window beyond its definition: the field's font
// and colour with their sample (AmostrasLayout), the note on "Comprimento"
// for barcodes, the items' colour swatches and the preview of their picture.
#include <algorithm>
#include <string>

#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/cadastros/AmostrasLayout.h"
#include "forms/cadastros/TelaEtiquetas.h"
#include "platform/data/Field.h"

namespace {

constexpr const char* NotaComprimento =
    "Para Código de Barras o campo \"Comprimento\" faz referência a expessura da Barra";

bool EditandoEtiquetaGrafica(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

class TCadConfiguracaoEtiquetasGrafica : public TTelaEtiquetas {
public:
  TCadConfiguracaoEtiquetasGrafica(TComponent* Dono, const DefinicaoTela& Definicao)
      : TTelaEtiquetas(Dono, Definicao), FAmostras(*this) {
    TDetalhe& Campos = *Detalhe("Campos");
    TPanel& Fonte = FAmostras.PainelADireita(PainelDe(Campos, "TAMANHOFONTE"), {&PainelDe(Campos, "TAMANHOFONTE"), Campos.Grid, Campos.Grupo},
                                             "PnFonte", 230);
    FFonte = &FAmostras.Fonte(Fonte, Campos.Fonte, "");
    LbNotaComprimento = FAmostras.Rotulo(Fonte, "LbNotaComprimento", NotaComprimento, 0, 136);
    LbNotaComprimento->SetAutoSize(false);
    LbNotaComprimento->SetWordWrap(true);
    LbNotaComprimento->SetBounds(0, 136, 220, 42);
    FAmostras.Segue(Campos.Fonte, "FK_FORMATOIMPRESSAOCAMPO", [this] { MostraNota(); });
    TWinControl* Tamanho = Campos.Controles.at("TAMANHOFONTE");
    Tamanho->OnEnter = [this, Antes = Tamanho->OnEnter](TComponent* Sender) {
      if (Antes) Antes(Sender);
      FTamanhoNaEntrada = Detalhe("Campos")->DataSet.FieldByName("TAMANHOFONTE").AsString();
    };
    Tamanho->OnExit = [this, Antes = Tamanho->OnExit](TComponent* Sender) {
      if (Antes) Antes(Sender);
      TClientDataSet& D = Detalhe("Campos")->DataSet;
      if (EditandoEtiquetaGrafica(D) && D.FieldByName("TAMANHOFONTE").AsString() != FTamanhoNaEntrada) {
        FAmostras.EscolheFonte(*FFonte);
        FTamanhoNaEntrada = D.FieldByName("TAMANHOFONTE").AsString();
      }
    };
    FFonte->BtnFonte->OnClick = [this](TComponent*) {
      FAmostras.EscolheFonte(*FFonte);
      FTamanhoNaEntrada = Detalhe("Campos")->DataSet.FieldByName("TAMANHOFONTE").AsString();
    };

    TDetalhe& Imagens = *Detalhe("Imagens");
    TPanel& Cores = FAmostras.PainelADireita(PainelDe(Imagens, "COR"), {&PainelDe(Imagens, "COR"), Imagens.Grid, Imagens.Grupo},
                                             "PnCores", 230);
    PnCor = FAmostras.CoresImagem(Cores, Imagens);
    PnCor->OnClick = [this, &Imagens](TComponent*) { FAmostras.EscolheCor(Imagens.Fonte, "COR", Imagens.Controles.at("COR")); };
    PnImagem = FAmostras.Amostra(Cores, "PnImagem", 0, 58);
    PnImagem->SetBounds(0, 58, 220, std::max(Cores.Height() - 62, 60));
    ImImagem = new TImage(this);
    ImImagem->SetName("ImImagem");
    ImImagem->SetParent(PnImagem);
    for (const char* Campo : {"FK_IMAGENS", "FK_TIPOIMAGEM"})
      FAmostras.Segue(Imagens.Fonte, Campo, [this] { MostraImagem(); });
  }

  TLabel* LbNotaComprimento;
  TPanel* PnCor;
  TPanel* PnImagem;
  TImage* ImImagem;

private:
  static TWinControl& PainelDe(TDetalhe& D, const char* Campo) { return *D.Controles.at(Campo)->Parent(); }

  void MostraNota() {
    TClientDataSet& D = Detalhe("Campos")->DataSet;
    const int Formato = D.Active() && !D.IsEmpty() ? D.FieldByName("FK_FORMATOIMPRESSAOCAMPO").AsInteger() : 1;
    LbNotaComprimento->SetVisible(Formato != 1 && Formato != 8);
  }

  // Kind-1 items show their registered picture.
  void MostraImagem() {
    TClientDataSet& D = Detalhe("Imagens")->DataSet;
    const bool Figura = D.Active() && !D.IsEmpty() && D.FieldByName("FK_TIPOIMAGEM").AsInteger() == 1;
    FAmostras.MostraImagem(*PnImagem, *ImImagem, Figura ? D.FieldByName("FK_IMAGENS").AsInteger() : 0);
  }

  TAmostrasLayout FAmostras;
  TAmostrasLayout::TFonte* FFonte;
  std::string FTamanhoNaEntrada;
};

}  // namespace

TTelaGenerica* CriaCadConfiguracaoEtiquetasGrafica(TComponent* Dono) {
  extern const DefinicaoTela CadConfiguracaoEtiquetasGrafica;
  return new TCadConfiguracaoEtiquetasGrafica(Dono, CadConfiguracaoEtiquetasGrafica);
}
