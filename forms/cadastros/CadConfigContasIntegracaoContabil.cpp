#include "forms/comum/DefinicaoTela.h"

// The synthetic accounts of the accounting integration: the one row of the
// company scope, edited in a dialog.
extern const DefinicaoTela CadConfigContasIntegracaoContabil{
    .Classe = "TCadConfigContasIntegracaoContabil",
    .Caption = "Configuração de Integrações",
    .Rotina = "AbreCadConfigContasIntegracaoContabil",
    .Argumentos = "",
    .Modulo = "DmCadContasIntegracaoContabil",
    .Provedor = "dspCadContasIntegracaoContabil",
    .DataSet = "cdsCadContasIntegracaoContabil",
    .Tipo = TTipoTela::Dialogo,
    .Barra = {.Generator = "G_CONTASINTEGRACAOCONTABIL"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "ClientesSintetico", .Caption = "Sintética Clientes:", .Tamanho = 20},
               {.Campo = "FornecedoresSintetico", .Caption = "Sintética Fornecedores:", .Tamanho = 20}},
};
