// "Seleção para Inserção de Novo Valor do Item de Contratos": customer,
// customer group, rental object and group, product variant and the
// reference date (today) handed to the insertion list.
#include <memory>
#include <vector>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/servicos/ExecucaoContratos.h"
#include "forms/servicos/InsereHistItensContratoLote.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

// Declared ahead because the constructor passes the definition to the base class, while the
// definition itself needs the complete class for its lambdas and so comes last.
extern const DefinicaoTela SelInsereHistItensContratoLote;

namespace {

class TSelInsereHistItensContratoLote : public TTelaGenerica {
public:
  // The filters are prepared once the base class has built the screen from its definition, since
  // the helper works on the finished screen.
  explicit TSelInsereHistItensContratoLote(TComponent* Dono) : TTelaGenerica(Dono, SelInsereHistItensContratoLote) {
    PreparaFiltrosItensContratoLote(*this);
  }

  // Reads the chosen filters from the parameter row and opens the insertion list with them. No
  // filter is required here: a blank one travels as 0.
  void Pesquisa() {
    TKvClientDataSet& S = DataSet();
    // Null becomes 0, so a customer left blank and a key of 0 look the same to the list.
    const auto Chave = [&S](const char* Campo) {
      const TField& F = S.FieldByName(Campo);
      return F.IsNull() ? 0 : static_cast<int>(F.AsInteger());
    };
    const TField& Referencia = S.FieldByName("DataReferencia");
    // The keys are plain integers, so the compiler would not notice two of them swapped. The
    // customer group goes before the customer, the product variant before the rental object and
    // its group.
    AbreInsereHistItensContratoLote(this, Chave("FK_GrupoClientes"), Chave("FK_Entidades"),
                                    Referencia.IsNull() ? TDateTime(0) : Referencia.AsDateTime(),
                                    Chave("FK_GradeProduto"), Chave("FK_ObjetosLocacao"),
                                    Chave("FK_GrupoObjetosLocacao"));
  }
};

namespace CTS = CamposTela;

}  // namespace

// The right is checked before anything is built, and a refusal returns without opening the screen.
void AbreSelInsereHistItensContratoLote(TComponent* Dono) {
  if (!VerificaDireito("SelInsereHistItensContratoLote", 2)) return;
  std::unique_ptr<TSelInsereHistItensContratoLote> Tela(new TSelInsereHistItensContratoLote(Dono));
  if (!Tela->Abre(0)) return;
  // Today is set after Abre succeeds, as the field belongs to the data set that Abre prepares. The
  // user may still change it.
  Tela->DataSet().FieldByName("DataReferencia").SetAsDateTime(Date());
  ExibeModal(*Tela);
}

extern const DefinicaoTela SelInsereHistItensContratoLote{
    .Classe = "TSelInsereHistItensContratoLote",
    .Caption = "Seleção para Inserção de Novo Valor do Item de Contratos",
    .Rotina = "AbreSelInsereHistItensContratoLote",
    .Argumentos = "",
    .Modulo = "DMCadContratos",
    .DataSet = "cdsSelecao",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CTS::Lookup("FK_Entidades", "Cliente", "Clientes"),
               CTS::Lookup("FK_GrupoClientes", "Grupo Cliente", "GrupoClientes"),
               CTS::Lookup("FK_ObjetosLocacao", "Objeto", "ObjetosLocacaoFiltro"),
               CTS::Lookup("FK_GrupoObjetosLocacao", "Grupo de Objetos de Locação", "GruposObjetosContrato"),
               CTS::Lookup("FK_GradeProduto", "Produto", "GradeProdutosManutencao"),
               CTS::Data("DataReferencia", "Data Referência")},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelInsereHistItensContratoLote(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          AbreSelInsereHistItensContratoLote(Dono);
          return 0;
        },
    .Execucao = {.Executa = [](TTelaGenerica& T) { dynamic_cast<TSelInsereHistItensContratoLote&>(T).Pesquisa(); }},
};
