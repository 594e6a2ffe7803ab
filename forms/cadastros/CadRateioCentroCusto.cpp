// The cost-centre apportionment templates of the company scope: lines over
// the cost centres, at most 100 % in all. The key of a new row comes from
// the table's generator, a line's from its own.
#include "forms/cadastros/CadRateio.h"

namespace {

const DefinicaoRateio RateioCentro{.Detalhe = "PercRateioCentro",
                                   .Percentual = "Percentual",
                                   .Chave = "FK_CentroCusto",
                                   .CodigoEscolha = "CODIGOCENTROCUSTO",
                                   .CodigoLinha = "CodigoCentroCusto",
                                   .DescricaoLinha = "DescricaoCentroCusto"};

}  // namespace

extern const DefinicaoTela CadRateioCentroCusto{
    .Classe = "TCadRateioCentroCusto",
    .Caption = "Rateio Centro Custo",
    .Rotina = "AbreCadRateioCentroCusto",
    .Modulo = "DMCadRateioCentroCustos",
    .Provedor = "dspCadRateioCentroCustos",
    .DataSet = "cdsRateioCentroCustos",
    .Barra = {.Tabela = "RATEIOCENTROCUSTO",
              .Generator = "G_RATEIOCENTROCUSTO",
              .Numeracao = "RATEIO CENTRO CUSTO",
              .CampoChave = "Codigo",
              .RotinaImpressao = "AbreSelRelatorioRateioCentroCusto",
              .CamposPesquisa = "CODIGO|Código;DESCRICAO|Descrição;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 5,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 20, .Maiusculas = true, .Obrigatorio = true}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 20}},
    .Detalhes = {{.Nome = "PercRateioCentro",
                  .Caption = "Rateio Centro",
                  .DataSet = "cdsPercRateioCentroCustos",
                  .CampoAninhado = "QPercRateioCentroCustos",
                  .Generator = "G_PERCENTUALRATEIOCENTROCUSTO",
                  .CampoChave = "FK_CentroCusto",
                  .Campos = {{.Campo = "FK_CentroCusto", .Caption = "Centro de Custo", .Tipo = TTipoCampo::Lookup,
                              .Obrigatorio = true, .Lookup = "CentroCusto"},
                             {.Campo = "Percentual", .Caption = "% Rateio", .Tipo = TTipoCampo::Numero,
                              .Picture = "999,999999", .MesmaLinha = true}},
                  .Colunas = {{.Campo = "CodigoCentroCusto", .Titulo = "Codigo", .Largura = 6},
                              {.Campo = "DescricaoCentroCusto", .Titulo = "Descrição", .Largura = 40},
                              {.Campo = "Percentual", .Titulo = "% Rateio", .Largura = 12}},
                  .Agregados = {{.Campo = "CalcTotalRateado", .Coluna = "Percentual"}}}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      extern const DefinicaoTela CadRateioCentroCusto;
      return new TCadRateio(Dono, CadRateioCentroCusto, RateioCentro);
    },
};
