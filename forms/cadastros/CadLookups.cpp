#include "forms/comum/DefinicaoTela.h"

// The minimum of characters each registration's lookup needs before it
// searches (0: at once), edited in place. The name is typed only on a new row.
extern const DefinicaoTela CadLookups{
    .Classe = "TCadLookups",
    .Caption = "Cadastro de Lookups - Tipos de Cadastro",
    .Rotina = "AbreCadLookups",
    .Argumentos = "",
    .Modulo = "DMLib",
    .Provedor = "dspLookups",
    .DataSet = "cdsLookups",
    .Tipo = TTipoTela::Lista,
    .Barra = {.Generator = "G_LOOKUPS"},
    .Campos = {{.Campo = "NomeCadastro",
                .Caption = "Lookup - Tipo de Cadastro",
                .Tamanho = 30,
                .SoLeituraNaAlteracao = true},
               {.Campo = "MinimoSelect", .Caption = "Mínimo p/ Select", .Tipo = TTipoCampo::Numero, .Digitos = 2}},
};
