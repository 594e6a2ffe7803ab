#include "forms/produtos/CadNaturezaFiscalRegras.h"

#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Escopo.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/produtos/CodigosFiscais.h"

namespace RegrasNaturezaFiscal {

namespace {

bool Editando(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

void Poe(TField& F, const std::string& Valor) {
  if (F.AsString() != Valor) F.SetAsString(Valor);
}

// A box's field takes what the box shows (its click comes before the field's change).
void Sincroniza(TTelaGenerica& Tela, const char* Campo) {
  if (auto* Caixa = dynamic_cast<TCustomCheckBox*>(Tela.ControleDoCampo(Campo)))
    Poe(Tela.DataSet().FieldByName(Campo), Caixa->Checked() ? "S" : "N");
}

void Habilita(TTelaGenerica& Tela, const char* Campo, bool Habilitado) {
  if (TWinControl* Controle = Tela.ControleDoCampo(Campo)) Controle->SetEnabled(Habilitado);
}

// Disabled and unticked.
void Desliga(TTelaGenerica& Tela, const char* Campo) {
  Habilita(Tela, Campo, false);
  Poe(Tela.DataSet().FieldByName(Campo), "N");
}

// The lookups may ask while the natures are being read.
bool Entrada(TTelaGenerica& Tela) {
  const TField* Codigo = Tela.DataSet().Active() ? Tela.DataSet().FindField("CodigoNatureza") : nullptr;
  return Codigo && NaturezaDeEntrada(Codigo->AsString());
}

void AplicaDirecao(TTelaGenerica& Tela) {
  const bool E = Entrada(Tela);
  if (E) {
    Desliga(Tela, "Faturamento");
    Desliga(Tela, "DestacaDadosFCINF");
    Habilita(Tela, "AtualizaPrecoCusto", true);
    Habilita(Tela, "AtualizaValoresFCI", true);
  } else {
    Habilita(Tela, "Faturamento", true);
    Habilita(Tela, "DestacaDadosFCINF", true);
    Desliga(Tela, "AtualizaPrecoCusto");
    Desliga(Tela, "AtualizaValoresFCI");
  }
  if (TComponent* Grupo = Tela.FindComponent("GrpPrecoMedio"))
    if (auto* G = dynamic_cast<TWinControl*>(Grupo)) {
      G->SetEnabled(E);
      for (TControl* C : G->Controls()) C->SetEnabled(E);
    }
}

// The complete next code of a CFOP left without its sub-code.
std::string ProximoCodigo(TTelaGenerica& Tela, const std::string& Codigo) {
  TKvClientDataSet Proximo;
  Proximo.RemoteServer = &Tela.Modulo();
  Proximo.ProviderName = "dspProxCodigoNaturezaFiscal";
  Proximo.FetchParams();
  AtribuiParamsEscopo(Proximo.Params, TEscopoEmpresa::Grupo);
  Proximo.Params.ParamByName("CCODNATUREZA").Value = TValor::Texto(Codigo);
  Proximo.Abre();
  return Proximo.IsEmpty() ? std::string() : Utf8::Apara(Proximo.FieldByName("CRESULT").AsString());
}

}  // namespace

const char* EntradaSaida(TTelaGenerica& Tela) { return Entrada(Tela) ? "E" : "S"; }

void ConfereCodigo(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!Editando(D)) return;
  TField& Campo = D.FieldByName("CodigoNatureza");
  const std::string Codigo = Utf8::Apara(Campo.AsString());
  if (Codigo.empty()) return;
  const auto Recusa = [&Tela](const std::string& Texto) {
    Mensagem(Texto, 1);
    Tela.MantemFoco();
  };
  if (const std::string Erro = ConfereCodigoNatureza(Campo.AsString()); !Erro.empty()) return Recusa(Erro);
  if (ExisteCodigo("NATUREZAFISCAL", "CODIGONATUREZA", Codigo, {.PkDiferente = D.Pk(), .Escopo = TEscopoLinha::Grupo},
                   "", nullptr, true))
    return Recusa("Código já existe");
  if (PedeProximoCodigoNatureza(Codigo))
    if (const std::string Proximo = ProximoCodigo(Tela, Codigo); !Proximo.empty()) Poe(Campo, Proximo);
  AplicaDirecao(Tela);
  AplicaFaturamento(Tela);
  if (auto* Operacao = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_OpFisicaEstoque")))
    Operacao->AtualizaExibicao();
}

void AplicaFaturamento(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!Editando(D)) return;
  Sincroniza(Tela, "Faturamento");
  Sincroniza(Tela, "Devolucao");
  if (D.FieldByName("Faturamento").AsString() == "S") {
    Habilita(Tela, "ApuracaoImpostos", true);
    Poe(D.FieldByName("ApuracaoImpostos"), "S");
    Poe(D.FieldByName("LancaMatPrimaBenef"), "S");
    Habilita(Tela, "TipoFaturamento", true);
  } else if (!Entrada(Tela)) {
    Desliga(Tela, "ApuracaoImpostos");
    Desliga(Tela, "LancaMatPrimaBenef");
    Habilita(Tela, "TipoFaturamento", false);
    Poe(D.FieldByName("TipoFaturamento"), "N");
  }
}

void AplicaFinanceiro(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!Editando(D)) return;
  Sincroniza(Tela, "IncorporaNoTotal");
  if (D.FieldByName("IncorporaNoTotal").AsString() == "S") Habilita(Tela, "GeraFinanceiro", true);
  else Desliga(Tela, "GeraFinanceiro");
}

void AplicaRegras(TTelaGenerica& Tela) {
  if (!Editando(Tela.DataSet())) return;
  AplicaDirecao(Tela);
  AplicaFaturamento(Tela);
  AplicaFinanceiro(Tela);
}

}  // namespace RegrasNaturezaFiscal
