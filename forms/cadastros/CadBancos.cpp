// The banks that accounts, cheques and boletos name: one list for every
// company. The short name takes the 20 characters its column holds. The key
// of a new row comes from the table's generator.
#include "forms/comum/DefinicaoTela.h"

extern const DefinicaoTela CadBancos{
    .Classe = "TCadBancos",
    .Caption = "Bancos",
    .Rotina = "AbreCadBancos",
    .Modulo = "DMCadBancos",
    .Provedor = "dspCadBancos",
    .DataSet = "cdsBancos",
    .Barra = {.Tabela = "BANCOS",
              .Generator = "G_BANCOS",
              .CampoChave = "CodigoBanco",
              .RotinaImpressao = "AbreSelRelatorioBancos",
              .CamposPesquisa = "CODIGOBANCO|Código;DESCRICAO|Nome;NOMEREDUZIDO|Nome Reduzido;"},
    .Escopo = TEscopoEmpresa::Nenhum,
    .Campos = {{.Campo = "CodigoBanco", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 4,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Ativo", .Caption = "Ativo", .Tipo = TTipoCampo::SimNao, .MesmaLinha = true},
               {.Campo = "Descricao", .Caption = "Nome", .Tamanho = 50, .Obrigatorio = true},
               {.Campo = "NomeReduzido", .Caption = "Nome Reduzido", .Tamanho = 20, .Obrigatorio = true},
               {.Campo = "HomePage", .Caption = "Homepage", .Tamanho = 40}},
    .Colunas = {{.Campo = "CodigoBanco", .Titulo = "Código", .Largura = 6},
                {.Campo = "NomeReduzido", .Titulo = "Nome Reduzido", .Largura = 20},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40},
                {.Campo = "HomePage", .Titulo = "Home Page", .Largura = 30}},
    .Padroes = {{"Ativo", "S"}},
};
