// The company's areas, arranged by level: the tree of the areas beside the
// record, each area linked to one of the nearest level above its own. The
// key of a new row comes from the table's generator.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/cadastros/CadAreasRegras.h"
#include "forms/comum/TelaGenerica.h"

namespace {

class TCadAreas : public TTelaGenerica {
public:
  TCadAreas(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    auto& Nivel = dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo("FK_NivelAreas"));
    Nivel.OnAfterDisplayEdits = [this, Anterior = Nivel.OnAfterDisplayEdits](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      RegrasAreas::NivelEscolhido(*this);
    };
    RegrasAreas::LigaPesquisaVinculo(*this);
    Barra().OnAfterModoEdicao = [this, Anterior = Barra().OnAfterModoEdicao](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      RegrasAreas::AjustaVinculo(*this);
    };
  }
};

}  // namespace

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
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      extern const DefinicaoTela CadAreas;
      return new TCadAreas(Dono, CadAreas);
    },
    .Arvore = {.Nome = "TVAreasEmpresa", .CampoPai = "FK_AreasEmpresa", .CampoTexto = "Descricao"},
};
