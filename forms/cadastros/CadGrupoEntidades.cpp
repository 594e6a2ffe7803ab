#include "forms/comum/DefinicaoTela.h"

extern const DefinicaoTela CadGrupoEntidades{
    .Classe = "TCadGrupoEntidades",
    .Caption = "Grupos de Clientes/Fornecedores",
    .Rotina = "AbreCadGrupoEntidades",
    .Modulo = "DMCadGrupoEntidade",
    .Provedor = "dspCadGrupoEntidade",
    .DataSet = "cdsGrupoEntidade",
    .Barra = {.Tabela = "GRUPOENTIDADES",
              .Generator = "G_GRUPOENTIDADES",
              .Numeracao = "GRUPO ENTIDADES",
              .CampoChave = "CodigoGrupo",
              .RotinaImpressao = "AbreSelRelatorioGrupoEntidades",
              .CamposPesquisa = "CodigoGrupo|Código;Descricao|Descrição;UtilizaClientes|Utiliza em Clientes;"
                                "UtilizaFornecedores|Utiliza em Fornecedores;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "CodigoGrupo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .TamanhoDigitado = 30,
                .Obrigatorio = true},
               {.Campo = "UtilizaClientes", .Caption = "Utiliza em Clientes", .Tipo = TTipoCampo::SimNao},
               {.Campo = "UtilizaFornecedores", .Caption = "Utiliza em Fornecedores", .Tipo = TTipoCampo::SimNao}},
    .Padroes = {{"UtilizaClientes", "S"}, {"UtilizaFornecedores", "S"}},
};
