// The company's areas, arranged by level: the tree of the areas beside the
// record, each area linked to one of the nearest level above its own. The
// key of a new row comes from the table's generator.
#include <memory>
#include <vector>

#include "Lib/controls/CLibToolBar.h"
#include "forms/cadastros/CadAreasRegras.h"
#include "forms/comum/TelaArvore.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Valor.h"

namespace {

// Adds to the generic screen what the definition below cannot express: the hooks that keep the
// link lookup in step with the level, and an opening that places the cursor before the tree is
// built. Fabrica and Abertura both create this class, so the hooks are present either way.
class TCadAreas : public TTelaGenerica {
public:
  TCadAreas(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    RegrasAreas::LigaPesquisaVinculo(*this);
    // The capture takes the handler already installed before it is replaced, and the new one runs
    // it first. Plain assignment would lose what the generic screen does on entering edit.
    Barra().OnAfterModoEdicao = [this, Anterior = Barra().OnAfterModoEdicao](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      RegrasAreas::AjustaVinculo(*this);
    };
  }
  // Every area read, the cursor on the one of that key (on the last when
  // none has it) and its node selected.
  bool AbreNaArea(int Chave) {
    // A failed opening stops here, before the cursor or the tree is touched.
    if (!Abre(Chave)) return false;
    // Key 0 goes straight to the last row without a search; key 15 is searched for, and Last runs
    // only if it is not found.
    if (Chave == 0 || !DataSet().Locate("Pk", {TValor::Inteiro32(Chave)}, 0)) DataSet().Last();
    // Built after the cursor has moved, so that the selected node is the current area's.
    Arvore()->Monta();
    return true;
  }
};

}  // namespace

// The level drives the link: its CodigoNivelAreas is the lookup's CodigoNivel parameter, and a
// change of FK_NivelAreas runs NivelEscolhido. FK_AreasEmpresa serves twice, as the link the user
// picks and as the parent column of the tree.
extern const DefinicaoTela CadAreas{
    .Classe = "TCadAreas",
    .Caption = "Áreas",
    .Rotina = "AbreCadAreas",
    .Modulo = "DMCadAreasEmpresa",
    .Provedor = "dspCadAreasEmpresa",
    .DataSet = "cdsAreasEmpresa",
    .Barra = {.Tabela = "AREAS",
              .Generator = "G_AREAS",
              .Numeracao = "ÁREAS EMPRESAS",
              .CampoChave = "Codigo",
              .RotinaImpressao = "AbreSelRelatorioAreas",
              .CamposPesquisa = "CODIGO|Código;DESCRICAO|Descrição;RESPONSAVEL|Responsável;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Ativo", .Caption = "Ativo", .Tipo = TTipoCampo::SimNao, .MesmaLinha = true},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true},
               {.Campo = "Responsavel", .Caption = "Responsável", .Tamanho = 50},
               {.Campo = "FK_NivelAreas", .Caption = "Nível", .Tipo = TTipoCampo::Lookup, .Lookup = "NivelAreas"},
               {.Campo = "FK_AreasEmpresa", .Caption = "Vínculo", .Tipo = TTipoCampo::Lookup,
                .Lookup = "AreasNivelAcima",
                .ParametrosLookup = {{.Parametro = "CodigoNivel", .Campo = "CodigoNivelAreas"}}},
               {.Campo = "Descritivo", .Caption = "Descritivo", .Tipo = TTipoCampo::Memo, .Tamanho = 2048,
                .TamanhoDigitado = 50}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40},
                {.Campo = "DescricaoNivelAreas", .Titulo = "Nível", .Largura = 20}},
    .Padroes = {{"Ativo", "S"}},
    .Eventos = {{"cdsAreasEmpresa", "FK_NivelAreas.OnChange", RegrasAreas::NivelEscolhido}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      // Names the definition being initialised here; it is used only when the lambda is called.
      extern const DefinicaoTela CadAreas;
      return new TCadAreas(Dono, CadAreas);
    },
    .Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
      extern const DefinicaoTela CadAreas;
      std::unique_ptr<TCadAreas> Tela(new TCadAreas(Dono, CadAreas));
      // No value opens as key 0, hence on the last area; only the first value is used. A failed
      // opening returns 0 without showing the window.
      if (!Tela->AbreNaArea(Valores.empty() ? 0 : Valores.front())) return 0;
      Tela->ShowModal();
      // Read after the modal window closes and before the screen is destroyed on return.
      return Tela->Barra().PkRetorno;
    },
    .Arvore = {.Nome = "TVAreasEmpresa", .CampoPai = "FK_AreasEmpresa", .CampoTexto = "Descricao"},
};
