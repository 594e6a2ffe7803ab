// The cost centres of the company scope; a customer is tied to one only
// when the company apportions by cost centre. The key of a new row comes
// from the table's generator.
#include "forms/cadastros/CadCentroCustoRegras.h"
#include "forms/comum/TelaGenerica.h"

namespace {

// The customer line only for a company that apportions by cost centre,
// checked on leaving it.
class TCadCentroCusto : public TTelaGenerica {
public:
  TCadCentroCusto(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    if (!RegrasCentroCusto::UtilizaRateioCentroCusto()) {
      // The cast is to a reference, so a component of another kind raises std::bad_cast instead of
      // giving null. The name must stay equal to the one in .Grupos.
      auto& Grupo = dynamic_cast<TWinControl&>(*FindComponent("GrpCliente"));
      Grupo.SetVisible(false);
      // The form gives back the space of the hidden group and a gap of 6: a client height of 400
      // with a group of 50 becomes 344.
      SetClientHeight(ClientHeight() - Grupo.Height() - 6);
    }
    TWinControl* Cliente = ControleDoCampo("FK_Entidades");
    // Anterior copies the present handler before the assignment replaces it, so whatever was
    // attached earlier still runs, and runs before the customer check.
    Cliente->OnExit = [this, Anterior = Cliente->OnExit](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      RegrasCentroCusto::ConfereCliente(*this);
    };
  }
};

}  // namespace

// The customer is checked at two moments: the class above does it on leaving the field, and the
// BeforePost event here does it at the save.
extern const DefinicaoTela CadCentroCusto{
    .Classe = "TCadCentroCusto",
    .Caption = "Centro de Custo",
    .Rotina = "AbreCadCentroCusto",
    .Modulo = "DMCadCentroCustos",
    .Provedor = "dspCadCentroCustos",
    .DataSet = "cdsCentroCustos",
    .Barra = {.Tabela = "CENTROCUSTO",
              .Generator = "G_CENTROCUSTO",
              .Numeracao = "CENTRO CUSTO",
              .CampoChave = "CodigoCentroCusto",
              .RotinaImpressao = "AbreSelRelatorioCentroCusto",
              .CamposPesquisa = "CODIGOCENTROCUSTO|Código;DESCRICAO|Descrição;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "CodigoCentroCusto", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true},
               {.Campo = "Ativo", .Caption = "Ativo", .Tipo = TTipoCampo::SimNao, .MesmaLinha = true},
               {.Campo = "Localizacao", .Caption = "Localização", .Tipo = TTipoCampo::Memo, .Tamanho = 100,
                .TamanhoDigitado = 60}},
    .Grupos = {{.Nome = "GrpCliente",
                .Campos = {{.Campo = "FK_Entidades", .Caption = "Cliente", .Tipo = TTipoCampo::Lookup,
                            .Nome = "DbLCBCliente", .Lookup = "Clientes"}}}},
    .Colunas = {{.Campo = "CodigoCentroCusto", .Titulo = "Codigo", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 50}},
    .Padroes = {{"Ativo", "S"}},
    .Eventos = {{"BtnGrava", "BeforePost", RegrasCentroCusto::ConfereClienteAoGravar}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      // The factory receives just the owner, so it has to name its own definition. The block-scope
      // extern refers to the same object that is being initialised here, not to a second one.
      extern const DefinicaoTela CadCentroCusto;
      return new TCadCentroCusto(Dono, CadCentroCusto);
    },
};
