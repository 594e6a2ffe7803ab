/*
 * Decides what the series screen allows according to the code of the chosen document model. The
 * screen calls in at four moments: insertion, save, change of model or edit mode, and the layout
 * lookup's button. The model field holds a key, so the rules first translate it to its code
 * through the server and compare the code as text.
 */
#include "forms/faturamento/CadSerieNotaRegras.h"

#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace RegrasSerieNota {

namespace {

// The invoices' print forms.
constexpr int FinalidadeNotaFiscal = 4;

// With no model chosen the answer is an empty text and no query is made, so every comparison with
// a code fails.
std::string CodigoModelo(TTelaGenerica& Tela) {
  const TField& Modelo = Tela.DataSet().FieldByName("FK_MODELODOCUMENTOFISCAL");
  if (Modelo.IsNull()) return "";
  const TValor Codigo = ValorCampoPorPk("MODELODOCUMENTOFISCAL", "CODIGO", Modelo.AsInteger());
  return Codigo.EhNulo() ? "" : Codigo.ComoTexto();
}

// A field without a control on the screen is skipped.
void Habilita(TTelaGenerica& Tela, const char* Campo, bool Habilitado) {
  if (TWinControl* C = Tela.ControleDoCampo(Campo)) HabilitaEdicao(C, Habilitado);
}

}  // namespace

int ModeloPorCodigo(const char* Codigo) {
  auto Q = ConsultaTela("Faturamento.ModeloDocumentoPorCodigo");
  Q->Params.ParamByName("CODIGO").Value = TValor::Texto(Codigo);
  Q->Abre();
  return Q->IsEmpty() ? 0 : Q->FieldByName("PK").AsInteger();
}

void NovaSerie(TTelaGenerica& Tela) {
  // If the code is not registered the key is 0 and the field is left as it was.
  if (const int Modelo = ModeloPorCodigo("55"))
    Tela.DataSet().FieldByName("FK_MODELODOCUMENTOFISCAL").SetAsInteger(Modelo);
}

void ConfereGravacao(TTelaGenerica& Tela) {
  auto* Grava = dynamic_cast<TBtnGrava*>(Tela.Barra().BotaoGrava());
  // An earlier check has already stopped this save, so no second message is shown.
  if (Grava->ProcessoInterrompido()) return;
  const std::string Modelo = CodigoModelo(Tela);
  if (Modelo != "01" && Modelo != "998") return;
  // An empty field reads as 0 and counts as undefined too.
  if (Tela.DataSet().FieldByName("FK_CONFIGURACAOFORMULARIOS").AsInteger() != 0) return;
  Mensagem("Configuração de formulário não definida.", 1);
  if (TWinControl* C = Tela.ControleDoCampo("FK_CONFIGURACAOFORMULARIOS"); C && C->CanFocus()) Tela.FocusControl(C);
  Grava->InterrompeProcesso();
}

void HabilitaCampos(TTelaGenerica& Tela) {
  Habilita(Tela, "SEQUENCIAATUALNF", false);
  Habilita(Tela, "SEQUENCIAATUALRPS", false);
  // Outside editing the RPS start keeps the state the screen gave it, and the model is not looked
  // up.
  if (!Tela.DataSet().EmEdicao()) return;
  Habilita(Tela, "ULTIMONUMERORPS", CodigoModelo(Tela) == "999");
}

void LigaLayout(TTelaGenerica& Tela) {
  auto& Layout = dynamic_cast<TKvDbLookupComboBox&>(*Tela.ControleDoCampo("FK_CONFIGURACAOFORMULARIOS"));
  // The handler keeps a reference to Tela, so the screen must outlive the combo's use of it.
  Layout.OnClickBtnAdicional = [&Tela](TComponent*, int& Chave) {
    const int Atual = Tela.DataSet().FieldByName("FK_CONFIGURACAOFORMULARIOS").AsInteger();
    const TValor Grafico = Atual ? ValorCampoPorPk("CONFIGURACAOFORMULARIOS", "GRAFICO", Atual) : TValor();
    const bool EhGrafico = !Grafico.EhNulo() && Grafico.ComoTexto() == "S";
    // With no current layout EhGrafico is false, so the text layouts open with key 0.
    Chave = AbreRotinaNomeada(EhGrafico ? "AbreCadConfigFormulariosGrafica" : "AbreCadConfiguracaoFormularios", &Tela,
                              {FinalidadeNotaFiscal, Atual});
  };
}

}  // namespace RegrasSerieNota
