// The units of measure of the company or its group, with the conversions
// to smaller units ("Reduzidas") and from larger ones ("Acrescidas"): both
// edit the same conversion rows, each from its own side.
#include "Lib/core/LibServidor.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"

namespace {

// The code and description of the conversion's other unit in its row.
std::function<void(TTelaGenerica&)> CopiaUnidade(const char* DataSet, const char* CampoUnidade) {
  // The handler keeps the two name pointers as given, not copies of the text, so callers must pass
  // strings that outlive the definition, as the literals below do. The dataset is looked up when
  // the event fires, in the screen that raised it.
  return [DataSet, CampoUnidade](TTelaGenerica& Tela) {
    TClientDataSet& D = *Tela.DataSetPorNome(DataSet);
    const TField& Unidade = D.FieldByName(CampoUnidade);
    // Without a chosen unit there is no key to look up, so the row's code and description are left
    // as they are.
    if (Unidade.IsNull()) return;
    // Each name is used twice, as a column of UNIDADEMEDIDA and as a field of the conversion row,
    // so a name added here has to exist in both.
    for (const char* Campo : {"CODIGOUNIDADE", "DESCRICAO"})
      D.FieldByName(Campo).SetValue(ValorCampoPorPk("UNIDADEMEDIDA", Campo, Unidade.AsInteger()));
  };
}

// Both details take their keys from the same generator, so a row added on one side cannot get the
// number of a row added on the other. CampoUnidade is at once the detail's key field and its
// required lookup.
DefinicaoDetalhe Conversoes(const char* Nome, const char* DataSet, const char* Aninhado, const char* CampoUnidade,
                            const char* Fator, const char* TituloDescricao) {
  // The factor's picture has seven whole digits and eight decimals, 18 characters with its
  // separators. CodigoUnidade and Descricao are grid columns without an edit: CopiaUnidade fills
  // them before the row is posted.
  return {.Nome = Nome,
          .Caption = Nome,
          .DataSet = DataSet,
          .CampoAninhado = Aninhado,
          .Generator = "G_CONVERSAOUNIDADEMEDIDA",
          .CampoChave = CampoUnidade,
          .Campos = {{.Campo = CampoUnidade, .Caption = "Unidade", .Tipo = TTipoCampo::Lookup, .Obrigatorio = true,
                      .Lookup = "UnidadeConversao"},
                     {.Campo = "Fator", .Caption = Fator, .Tipo = TTipoCampo::Numero,
                      .TamanhoDigitado = 19, .Obrigatorio = true, .Picture = "9.999.999,99999999"}},
          .Colunas = {{.Campo = "CodigoUnidade", .Titulo = "Unid", .Largura = 6},
                      {.Campo = "Descricao", .Titulo = TituloDescricao, .Largura = 15},
                      {.Campo = "Fator", .Titulo = "Fator", .Largura = 18}}};
}

}  // namespace

// The name of a conversion dataset appears three times, in its detail, as the key of its event and
// as the argument of CopiaUnidade, and a rename has to reach all three. BeforePost is the event
// used because the copied code and description must be in the row when it is posted.
extern const DefinicaoTela CadUnidadeFisica{
    .Classe = "TCadUnidadeFisica",
    .Caption = "Unidade Física",
    .Rotina = "AbreCadUnidadeFisica",
    .Modulo = "DMCadUnidadeFisica",
    .Provedor = "dspCadUnidadeFisica",
    .DataSet = "cdsUnidadeFisica",
    .Barra = {.Tabela = "UNIDADEMEDIDA",
              .Generator = "G_UNIDADEMEDIDA",
              .CampoChave = "CodigoUnidade",
              .SelectPrimeiro = true,
              .RotinaImpressao = "AbreSelRelatorioUnidadeMedida",
              .CamposPesquisa = "CodigoUnidade|Código;Descricao|Descrição;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "CodigoUnidade", .Caption = "Código", .Tamanho = 6, .Maiusculas = true, .Obrigatorio = true,
                .MensagemCodigoExiste = "Código já existe", .CodigoAlfanumerico = true},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 15, .Maiusculas = true, .Obrigatorio = true},
               {.Campo = "FK_UnidadeMedidaFCI", .Caption = "Unidade FCI", .Tipo = TTipoCampo::Lookup,
                .Lookup = "UnidadeMedidaFCI"},
               {.Campo = "Embalagem", .Caption = "A unidade é de Embalagem", .Tipo = TTipoCampo::SimNao}},
    .Detalhes = {Conversoes("Acrescidas", "cdsUnidadesAcrescidas", "QUnidadesAcrescidas", "FK_UnidadeAcrescida",
                            "Fator Divisão", "Descr.Unidade"),
                 Conversoes("Reduzidas", "cdsUnidadesReduzidas", "QUnidadesReduzidas", "FK_UnidadeReduzida",
                            "Fator Multiplicação", "Descr. Unidade")},
    .Padroes = {{"Embalagem", "N"}},
    .Eventos = {{"cdsUnidadesAcrescidas", "BeforePost", CopiaUnidade("cdsUnidadesAcrescidas", "FK_UNIDADEACRESCIDA")},
                {"cdsUnidadesReduzidas", "BeforePost", CopiaUnidade("cdsUnidadesReduzidas", "FK_UNIDADEREDUZIDA")}},
};
