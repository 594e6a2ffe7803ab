// The item's fiscal nature, NCM and CEST: the natures offered by the
// customer's place, what the nature shown or left writes into the item and
// its batch movements, the NCM a goods item of an NF-e needs, and the CEST
// chosen for the NCM.
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/faturamento/CabecalhoNotaSaida.h"

namespace {

class TNaturezaItem {
public:
  explicit TNaturezaItem(TCadNotaFiscalSaida& Nota) : T(Nota), I(Nota.cdsItensNotaFiscalSaida) {}
  // The controls outlive the handlers.
  ~TNaturezaItem() {
    if (!Natureza || !NCM) return;
    Natureza->OnBeforeAtivaSelect = Natureza->OnAfterDisplayEdits = nullptr;
    for (TKvDbLookupComboBox* L : {Natureza, NCM}) L->Edit()->OnEnter = L->Edit()->OnExit = nullptr;
    NCM->SetOnValida(nullptr);
    for (const char* Nome : {"DBENPercMPBenef", "DBENValorMPBenef"})
      if (auto* Edit = dynamic_cast<TWinControl*>(T.FindComponent(Nome))) Edit->OnEnter = Edit->OnExit = nullptr;
  }
  TNaturezaItem(const TNaturezaItem&) = delete;
  TNaturezaItem& operator=(const TNaturezaItem&) = delete;
  void Liga() {
    Natureza = Lookup("DBLCBNatureza");
    NCM = Lookup("DbLCBClassFiscal");
    if (!Natureza || !NCM) return;
    // Before any customer is shown the list offers no nature.
    Natureza->Params.ParamByName("sPreFixo").Value = TValor::Texto("");
    Natureza->OnBeforeAtivaSelect = [this](TComponent*) { ParametrosNatureza(); };
    Natureza->OnAfterDisplayEdits = [this](TComponent*) { MostraNatureza(); };
    AoEntrarESair(*Natureza, NaturezaAoEntrar, [this] { SaiNatureza(); });
    NCM->SetOnValida([this](TComponent*, bool& Valido) { Valido = NCMAceito(); });
    AoEntrarESair(*NCM, NCMAoEntrar, [this] { SelecionaCEST(true); });
    if (auto* Busca = dynamic_cast<TControl*>(T.FindComponent("BtnBuscaCEST")))
      Busca->OnClick = [this](TComponent*) { SelecionaCEST(false); };
    LigaMateriaPrima();
  }

private:
  TKvDbLookupComboBox* Lookup(const char* Nome) { return dynamic_cast<TKvDbLookupComboBox*>(T.FindComponent(Nome)); }
  TField& Item(const char* Campo) { return I.FieldByName(Campo); }
  // Mudou runs when the lookup's text, kept on entry, changed while the
  // item is edited.
  void AoEntrarESair(TKvDbLookupComboBox& L, std::string& AoEntrar, std::function<void()> Mudou) {
    TEdit* Edit = L.Edit();
    Edit->OnEnter = [Edit, &AoEntrar, Anterior = Edit->OnEnter](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      AoEntrar = Edit->Text();
    };
    Edit->OnExit = [this, Edit, &AoEntrar, Mudou = std::move(Mudou), Anterior = Edit->OnExit](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      if (!I.EmEdicao() || Edit->Text() == AoEntrar) return;
      AoEntrar = Edit->Text();
      Mudou();
    };
  }
  std::string DaNatureza(const char* Coluna) {
    const TKvClientDataSet& D = Natureza->Dados();
    return D.Active() && !D.IsEmpty() ? D.FieldByName(Coluna).AsString() : std::string();
  }

  // The operation's and the customer's rows shown as the invoice has them,
  // then the natures of the customer's place; without a customer the
  // prefix stays as it was.
  void ParametrosNatureza() {
    for (const char* Nome : {"DbLCBOpNotaFiscal", "DbLCBCliente"})
      if (TKvDbLookupComboBox* L = Lookup(Nome); L && L->Dados().Active()) L->AtualizaExibicao();
    KvAmbiente().AtribuiParamEmpresa(Natureza->Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
    if (T.DataSet().FieldByName("FK_ENTIDADES").AsInteger() == 0) return;
    Natureza->Params.ParamByName("sPreFixo").Value = TValor::Texto(RegrasCabecalhoNota::PrefixoNatureza(
        T.LocalCliente(), KvAmbiente().PkEstadoEmpresa, T.ColunaOperacao("TIPO") == "E"));
  }

  // The nature's flags copied into the item in edit; the raw-material
  // edits only for a nature that declares raw material.
  void MostraNatureza() {
    if (!I.EmEdicao()) return;
    if (Utf8::Apara(Item("INCORPORANOTOTAL").AsString()).empty())
      Item("INCORPORANOTOTAL").SetAsString(DaNatureza("INCORPORANOTOTAL"));
    for (const char* Coluna : {"LANCAMATPRIMABENEF", "GERAFINANCEIRO", "FATURAMENTO", "DESTACADADOSFCINF"})
      Item(Coluna).SetAsString(DaNatureza(Coluna));
    const bool MateriaPrima = DaNatureza("LANCAMATPRIMABENEF") == "S";
    for (const char* Nome : {"DBENPercMPBenef", "DBENValorMPBenef"})
      if (auto* Edit = dynamic_cast<TWinControl*>(T.FindComponent(Nome))) Edit->SetEnabled(MateriaPrima);
    if (MateriaPrima) return;
    Item("CalcPercMatPrimaBenef").SetAsFloat(0);
    Item("VALORMATPRIMABENEF").SetAsFloat(0);
  }

  // A changed nature: its total flag; under automatic taxes the item's
  // values and its batch movements follow it.
  void SaiNatureza() {
    Item("INCORPORANOTOTAL").SetAsString(DaNatureza("INCORPORANOTOTAL"));
    if (T.ColunaOperacao("RECALCULOAUTOMATICOIMPOSTOS") != "S") return;
    T.CalculaValorTotalItem();
    T.RecalculaImpostosItem();
    TKvClientDataSet& Lotes = T.cdsMovtoLoteProduto;
    const std::string Estoque = DaNatureza("FK_ESTOQUELCTO1");
    if (!Lotes.Active()) return;
    Lotes.AtribuiTodos("ENTRADASAIDA", TValor::Texto(DaNatureza("PRIMEIROLANCAMENTO")));
    Lotes.AtribuiTodos("FK_ESTOQUE", Estoque.empty() ? TValor() : TValor::Inteiro32(std::stoi(Estoque)));
  }

  // A goods item of an NF-e needs its NCM, but on an adjustment invoice.
  bool NCMAceito() {
    if (T.ItemServico() || !T.SerieModelo55() || T.DataSet().FieldByName("FK_FINALIDADEEMISSAONF").AsInteger() == 3 ||
        !SoDigitos(NCM->Edit()->Text()).empty())
      return true;
    Mensagem("Campo de preenchimento obrigatório.", 1);
    return false;
  }

  // The CEST of the NCM: automatic, an NCM with one CEST gives it without
  // the list; an empty answer keeps the current one.
  void SelecionaCEST(bool Automatico) {
    const std::string Atual = Item("CEST").AsString();
    std::vector<TValorRotina> Valores{Item("CLASSIFICACAOIPI").AsString(), Atual, Automatico ? 1 : 0};
    AbreRotinaNomeadaValores("AbreSelCEST", &T, Valores);
    const std::string Escolhido = std::get<std::string>(Valores[1]);
    if (Escolhido.empty() || Escolhido == Atual || !I.EmEdicao()) return;
    Item("CEST").SetAsString(Escolhido);
  }

  // The raw-material edits left with a changed value.
  void LigaMateriaPrima() {
    const auto Liga = [this](const char* Nome, const char* Campo, void (TCadNotaFiscalSaida::*Sai)(long double)) {
      auto* Edit = dynamic_cast<TWinControl*>(T.FindComponent(Nome));
      if (!Edit) return;
      auto Entrada = std::make_shared<long double>(0);
      Edit->OnEnter = [this, Entrada, Campo](TComponent*) { *Entrada = Item(Campo).AsFloat(); };
      Edit->OnExit = [this, Entrada, Sai](TComponent*) { (T.*Sai)(*Entrada); };
    };
    Liga("DBENPercMPBenef", "CalcPercMatPrimaBenef", &TCadNotaFiscalSaida::DBENPercMPBenefExit);
    Liga("DBENValorMPBenef", "VALORMATPRIMABENEF", &TCadNotaFiscalSaida::DBENValorMPBenefExit);
  }

  TCadNotaFiscalSaida& T;
  TKvClientDataSet& I;
  TKvDbLookupComboBox* Natureza = nullptr;
  TKvDbLookupComboBox* NCM = nullptr;
  std::string NaturezaAoEntrar, NCMAoEntrar;
};

}  // namespace

void TCadNotaFiscalSaida::LigaNatureza() {
  auto Natureza = std::make_shared<TNaturezaItem>(*this);
  Natureza->Liga();
  FNatureza = Natureza;
}
