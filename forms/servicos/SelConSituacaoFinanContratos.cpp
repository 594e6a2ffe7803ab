/*
 * Shows a modal selection screen and passes its values to AbreConSituacaoFinanContratos. The
 * opening function checks the right, creates the form and opens it before display; the
 * definition's Execucao entry later casts the generic screen back to its class and calls Consulta.
 * Consulta reads everything from the screen's data set, so the field names in the definition and
 * those in Consulta must agree. Two helpers build the parts of the definition that need more than
 * a plain lookup: the contract filtered by customer and the three date periods.
 */
#include "forms/servicos/SelConSituacaoFinanContratos.h"

// "Seleção para Consulta da Situação Financeira dos Contratos": the customer,
// the contract (of that customer once one is chosen), the customer group,
// the installments' status, the rental object and its group, and the
// contract's term, the titles' emission and due periods handed to the query.
#include <memory>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/servicos/ConSituacaoFinanContratos.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

// Needed before the class, whose constructor passes it to the base; the definition below in turn
// needs the class.
extern const DefinicaoTela SelConSituacaoFinanContratos;

namespace {

// Has no state of its own: what the user picks stays in the data set until Consulta reads it.
class TSelConSituacaoFinanContratos : public TTelaGenerica {
public:
  explicit TSelConSituacaoFinanContratos(TComponent* Dono) : TTelaGenerica(Dono, SelConSituacaoFinanContratos) {
    // This minimum is set on the customer lookup alone, and is skipped if the field's control is
    // of another type.
    if (auto* Cliente = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_Entidades")))
      Cliente->AtribuiMinimoParaSelect(2);
    if (auto* Consulta = dynamic_cast<TButton*>(FindComponent("BtnConfirma"))) Consulta->SetCaption("&Consulta");
  }

  void Consulta() {
    TKvClientDataSet& S = DataSet();
    // Turns a null key into 0, so a lookup left empty reaches the query as 0.
    const auto Chave = [&S](const char* Campo) {
      const TField& F = S.FieldByName(Campo);
      return F.IsNull() ? 0 : static_cast<int>(F.AsInteger());
    };
    // Turns a null date into TDateTime(0). With only the due period filled in, the four emission
    // and term dates arrive as 0.
    const auto Dia = [&S](const char* Campo) {
      const TField& F = S.FieldByName(Campo);
      return F.IsNull() ? TDateTime(0) : F.AsDateTime();
    };
    // The arguments go by position, each period with its final date before its initial one. Six
    // dates in a row share a type, as do the keys, so the compiler would not notice two of them
    // swapped.
    AbreConSituacaoFinanContratos(this, Chave("FK_Entidades"), Chave("FK_GrupoClientes"), Dia("VencimentoFinal"),
                                  Dia("VencimentoInicial"), Dia("EmissaoFinal"), Dia("EmissaoInicial"),
                                  Dia("VigenciaFinal"), Dia("VigenciaInicial"), Chave("FK_ObjetosLocacao"),
                                  Chave("FK_GrupoObjetosLocacao"), Chave("FK_Status"), Chave("FK_Contratos"));
  }
};

namespace CTS = CamposTela;

// The lookup's FK_ENTIDADES parameter takes its value from the screen's FK_Entidades field, which
// ties the contracts offered to the customer. It is set on the field after CTS::Lookup returns it,
// hence a function instead of an entry written in the list.
DefinicaoCampo ContratoDoCliente() {
  DefinicaoCampo C = CTS::Lookup("FK_Contratos", "Contrato", "ContratosPorCliente");
  C.ParametrosLookup = {{.Parametro = "FK_ENTIDADES", .Campo = "FK_Entidades"}};
  return C;
}

// The two dates have the same captions in every period, so the group's caption is what tells the
// user which period is meant; the field names must differ, as they share one data set.
DefinicaoGrupo PeriodoSituacaoFinan(const char* Nome, const char* Caption, const char* Inicial, const char* Final) {
  return {.Nome = Nome, .Caption = Caption, .Campos = {CTS::Data(Inicial, "Inicial"), CTS::Data(Final, "Final", true)}};
}

}  // namespace

// A denied right or a failed Abre ends here with nothing shown, and the form is freed by its
// unique_ptr.
void AbreSelConSituacaoFinanContratos(TComponent* Dono) {
  if (!VerificaDireito("SelConSituacaoFinanContratos", 2)) return;
  std::unique_ptr<TSelConSituacaoFinanContratos> Tela(new TSelConSituacaoFinanContratos(Dono));
  if (!Tela->Abre(0)) return;
  ExibeModal(*Tela);
}

extern const DefinicaoTela SelConSituacaoFinanContratos{
    .Classe = "TSelConSituacaoFinanContratos",
    .Caption = "Seleção para Consulta da Situação Financeira dos Contratos",
    .Rotina = "AbreSelConSituacaoFinanContratos",
    .Argumentos = "",
    .Modulo = "DMConsultasContrato",
    .DataSet = "cdsSelecao",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CTS::Lookup("FK_Entidades", "Cliente", "Clientes"), ContratoDoCliente(),
               CTS::Lookup("FK_GrupoClientes", "Grupo Cliente", "GrupoClientes"),
               CTS::Lookup("FK_Status", "Status Parcelas", "StatusParcelas"),
               CTS::Lookup("FK_ObjetosLocacao", "Objeto", "ObjetosLocacaoFiltro"),
               CTS::Lookup("FK_GrupoObjetosLocacao", "Grupo de Objetos de Locação", "GruposObjetosContrato")},
    .Grupos = {PeriodoSituacaoFinan("GbVigencia", "Vigência do Contrato", "VigenciaInicial", "VigenciaFinal"),
               PeriodoSituacaoFinan("GbEmissao", "Emissão dos Títulos", "EmissaoInicial", "EmissaoFinal"),
               PeriodoSituacaoFinan("GbVencimento", "Vencimento dos Títulos", "VencimentoInicial", "VencimentoFinal")},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelConSituacaoFinanContratos(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // The routine takes no arguments, so the values received are ignored; 0 is returned
          // whether or not the screen was shown.
          AbreSelConSituacaoFinanContratos(Dono);
          return 0;
        },
    .Execucao = {.Executa = [](TTelaGenerica& T) { dynamic_cast<TSelConSituacaoFinanContratos&>(T).Consulta(); }},
};
