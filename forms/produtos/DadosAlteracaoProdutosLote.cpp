#include "forms/produtos/DadosAlteracaoProdutosLote.h"

#include <memory>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

extern const DefinicaoTela DadosAlteracaoProdutosLote;

namespace {

std::string AlteraDadosLote(const TCampoAlteracaoLote& C) { return std::string("Altera") + C.Nome; }

std::vector<DefinicaoCampo> CamposDadosLote() {
  std::vector<DefinicaoCampo> Campos;
  for (const TCampoAlteracaoLote& C : CamposAlteracaoLote()) {
    const std::string Altera = AlteraDadosLote(C);
    Campos.push_back({.Campo = Altera, .Caption = "Altera", .Tipo = TTipoCampo::SimNao, .Nome = "CK" + Altera});
    DefinicaoCampo Valor =
        C.Lookup ? CamposTela::Lookup(C.Campo, C.Caption, C.Lookup, false, true)
                 : CamposTela::Numero(C.Campo, C.Caption, "999,99", true);
    // The CEST is kept as its code.
    if (C.Lookup && !C.Exibido) Valor.Tamanho = 9;
    Campos.push_back(Valor);
  }
  return Campos;
}

// Every box unchecked, the rates at 0,00.
std::vector<std::pair<std::string, std::string>> PadroesDadosLote() {
  std::vector<std::pair<std::string, std::string>> Padroes;
  for (const TCampoAlteracaoLote& C : CamposAlteracaoLote()) {
    Padroes.emplace_back(AlteraDadosLote(C), "N");
    if (!C.Lookup) Padroes.emplace_back(C.Campo, "0");
  }
  return Padroes;
}

std::vector<DefinicaoEvento> EventosDadosLote() {
  std::vector<DefinicaoEvento> Eventos;
  for (const TCampoAlteracaoLote& C : CamposAlteracaoLote())
    Eventos.push_back({"cdsParametros", AlteraDadosLote(C) + ".OnChange",
                       [&C](TTelaGenerica& Tela) { static_cast<TDadosAlteracaoProdutosLote&>(Tela).AlteraMudou(C); }});
  return Eventos;
}

}  // namespace

TDadosAlteracaoProdutosLote::TDadosAlteracaoProdutosLote(TComponent* Dono)
    : TTelaGenerica(Dono, DadosAlteracaoProdutosLote) {
  auto& Confirma = dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
  Confirma.OnClick = [this](TComponent*) {
    if (!ValidaCamposObrigatorios(PanelDados())) return;
    if (DataSet().EmEdicao()) DataSet().Post();
    SetModalResult(mrOk);
  };
}

void TDadosAlteracaoProdutosLote::Prepara() {
  for (const TCampoAlteracaoLote& C : CamposAlteracaoLote())
    if (TWinControl* Controle = ControleDoCampo(C.Campo)) Controle->SetEnabled(false);
}

void TDadosAlteracaoProdutosLote::AlteraMudou(const TCampoAlteracaoLote& C) {
  TKvClientDataSet& L = DataSet();
  const bool Altera = L.FieldByName(AlteraDadosLote(C)).AsString() == "S";
  if (TWinControl* Controle = ControleDoCampo(C.Campo)) Controle->SetEnabled(Altera);
  if (Altera) return;
  if (C.Lookup)
    L.FieldByName(C.Campo).Clear();
  else
    L.FieldByName(C.Campo).SetAsFloat(0);
}

TValoresAlteracaoLote TDadosAlteracaoProdutosLote::Valores() {
  TValoresAlteracaoLote Valores;
  const TKvClientDataSet& L = DataSet();
  for (const TCampoAlteracaoLote& C : CamposAlteracaoLote()) {
    if (L.FieldByName(AlteraDadosLote(C)).AsString() != "S") continue;
    const TField& F = L.FieldByName(C.Campo);
    // A rate typed with two decimals, taken as that decimal.
    Valores.emplace_back(C.Campo, C.Lookup ? F.Value() : TValor::Decimal(TDecimal::DeDuplo(F.AsFloat(), 2)));
  }
  return Valores;
}

bool AbreDadosAlteracaoProdutosLote(TComponent* Dono, TValoresAlteracaoLote& Valores) {
  std::unique_ptr<TDadosAlteracaoProdutosLote> Tela(new TDadosAlteracaoProdutosLote(Dono));
  if (!Tela->Abre(0)) return false;
  Tela->Prepara();
  if (ExibeModal(*Tela) != mrOk) return false;
  Valores = Tela->Valores();
  return true;
}

extern const DefinicaoTela DadosAlteracaoProdutosLote{
    .Classe = "TDadosAlteracaoProdutosLote",
    .Caption = "Dados para Alteração de Produtos em Lote",
    .Rotina = "AbreDadosAlteracaoProdutosLote",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = CamposDadosLote(),
    .Padroes = PadroesDadosLote(),
    .Eventos = EventosDadosLote(),
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TDadosAlteracaoProdutosLote(Dono); },
    // Answers 1 when confirmed.
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          TValoresAlteracaoLote Valores;
          return AbreDadosAlteracaoProdutosLote(Dono, Valores) ? 1 : 0;
        },
};
