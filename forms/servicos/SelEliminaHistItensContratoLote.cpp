// "Seleção para Eliminação da Última Alteração de Valor do Item de
// Contrato": customer, customer group, rental object and group, product
// variant, the last change's period and type (manual, readjustment or
// readjustment at implantation) handed to the removal list.
#include <memory>
#include <vector>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/servicos/ExecucaoContratos.h"
#include "forms/servicos/EliminaHistItensContratoLote.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

// The constructor refers to the definition before it is defined, at the end of the file, where the
// lambdas need the complete class.
extern const DefinicaoTela SelEliminaHistItensContratoLote;

namespace {

// Adds no fields: the filters stay in the data set of the base until Pesquisa reads them.
class TSelEliminaHistItensContratoLote : public TTelaGenerica {
public:
  explicit TSelEliminaHistItensContratoLote(TComponent* Dono) : TTelaGenerica(Dono, SelEliminaHistItensContratoLote) {
    // Done in the constructor so that a form created by Fabrica and one created by the opening
    // function are prepared alike. It works on the finished base, after the definition's controls
    // have been handled there.
    PreparaFiltrosItensContratoLote(*this);
  }

  // Called through the definition's Execucao entry; reads the filters and opens the list with this
  // form as its owner.
  void Pesquisa() {
    TKvClientDataSet& S = DataSet();
    // A null field gives 0, for the lookups as well as for the type of change.
    const auto Chave = [&S](const char* Campo) {
      const TField& F = S.FieldByName(Campo);
      return F.IsNull() ? 0 : static_cast<int>(F.AsInteger());
    };
    // A period end left empty is passed as TDateTime(0).
    const auto Dia = [&S](const char* Campo) {
      const TField& F = S.FieldByName(Campo);
      return F.IsNull() ? TDateTime(0) : F.AsDateTime();
    };
    // The options carry 2, 3 and 4, so 0 here means that no type was chosen, and the next call
    // replaces it with 2, the manual change. "Reajuste" gives 3 and is passed as it is; a null
    // field gives 0 and is passed as 2.
    const int Tipo = Chave("TipoAlteracao");
    // Apart from the two dates the arguments are all integers matched by position, so exchanging
    // two keys would still compile and would filter by the wrong field.
    AbreEliminaHistItensContratoLote(this, Tipo == 0 ? 2 : Tipo, Chave("FK_GrupoClientes"), Dia("Inicial"),
                                     Dia("Final"), Chave("FK_Entidades"), Chave("FK_GrupoObjetosLocacao"),
                                     Chave("FK_ObjetosLocacao"), Chave("FK_GradeProduto"));
  }
};

namespace CTS = CamposTela;

}  // namespace

// The right is checked before the form is created, and the form is shown only if Abre succeeds;
// the unique_ptr frees it on every way out.
void AbreSelEliminaHistItensContratoLote(TComponent* Dono) {
  if (!VerificaDireito("SelEliminaHistItensContratoLote", 2)) return;
  std::unique_ptr<TSelEliminaHistItensContratoLote> Tela(new TSelEliminaHistItensContratoLote(Dono));
  if (!Tela->Abre(0)) return;
  ExibeModal(*Tela);
}

// The default "2" for TipoAlteracao matches the fallback in Pesquisa, so both must change
// together. The names of the fields, those inside the groups included, are the ones Pesquisa asks
// the data set for.
extern const DefinicaoTela SelEliminaHistItensContratoLote{
    .Classe = "TSelEliminaHistItensContratoLote",
    .Caption = "Seleção para Eliminação da Última Alteração de Valor do Item de Contrato",
    .Rotina = "AbreSelEliminaHistItensContratoLote",
    .Argumentos = "",
    .Modulo = "DMCadContratos",
    .DataSet = "cdsSelecao",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CTS::Lookup("FK_Entidades", "Cliente", "Clientes"),
               CTS::Lookup("FK_GrupoClientes", "Grupo Cliente", "GrupoClientes"),
               CTS::Lookup("FK_ObjetosLocacao", "Objeto", "ObjetosLocacaoFiltro"),
               CTS::Lookup("FK_GrupoObjetosLocacao", "Grupo de Objetos de Locação", "GruposObjetosContrato"),
               CTS::Lookup("FK_GradeProduto", "Produto", "GradeProdutosManutencao")},
    .Grupos = {{.Nome = "GbPeriodo",
                .Caption = " Período da Última Alteração ",
                .Campos = {CTS::Data("Inicial", "Inicial"), CTS::Data("Final", "Final", true)}},
               {.Nome = "GbTipo",
                .Caption = " Tipo de Alteração Valores ",
                .Campos = {CTS::Opcoes("TipoAlteracao", "",
                                       {{"Manual", "2"}, {"Reajuste", "3"}, {"Reajuste-Implantação", "4"}})}}},
    .Padroes = {{"TipoAlteracao", "2"}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelEliminaHistItensContratoLote(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // Takes no arguments: the values are ignored and 0 is returned whatever happened on the
          // screen.
          AbreSelEliminaHistItensContratoLote(Dono);
          return 0;
        },
    .Execucao = {.Executa = [](TTelaGenerica& T) { dynamic_cast<TSelEliminaHistItensContratoLote&>(T).Pesquisa(); }},
};
