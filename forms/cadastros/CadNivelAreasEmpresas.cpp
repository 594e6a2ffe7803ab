// The levels of the company's areas: level code 1 is the top of the areas'
// tree, a higher code a deeper level. The key of a new row comes from the
// table's generator.
#include "forms/comum/DefinicaoTela.h"

extern const DefinicaoTela CadNivelAreasEmpresas{
    .Classe = "TCadNivelAreasEmpresas",
    .Caption = "Nível Áreas Empresas",
    .Rotina = "AbreCadNivelAreasEmpresas",
    .Modulo = "DMCadNivelaAreas",
    .Provedor = "dspCadNivelAreas",
    .DataSet = "cdsNivelAreas",
    .Barra = {.Tabela = "NIVELAREAS",
              .Generator = "G_NIVELAREAS",
              .Numeracao = "NIVEL ÁREAS EMPRESAS",
              .CampoChave = "Codigo",
              .RotinaImpressao = "AbreSelRelatorioNivelAreas",
              .CamposPesquisa = "CODIGO|Código;DESCRICAO|Descrição;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 20, .Maiusculas = true, .Obrigatorio = true}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 20}},
};
