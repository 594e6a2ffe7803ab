#include "forms/comum/DefinicaoTela.h"

// Countries are neither created nor deleted here: only their Barueri code changes.
extern const DefinicaoTela CadPaises{
    .Classe = "TCadPaises",
    .Caption = "Países",
    .Rotina = "AbreCadPaises",
    .Modulo = "DMCadPaises",
    .Provedor = "dspPaises",
    .DataSet = "cdsPaises",
    .Barra = {.Inclui = false,
              .Exclui = false,
              .CamposPesquisa = "CodigoBacen|Código Banco Central;Nome|Nome;"},
    .Campos = {{.Campo = "CodigoBacen", .Caption = "Código Banco Central", .Tipo = TTipoCampo::Numero, .Digitos = 4,
                .SoLeituraNaAlteracao = true},
               {.Campo = "Nome", .Caption = "Nome", .Tamanho = 60, .SoLeituraNaAlteracao = true},
               {.Campo = "CodigoBarueri", .Caption = "Código do País para.NFe Barueri", .Tipo = TTipoCampo::Lista,
                .TamanhoDigitado = 4, .Itens = "PaisesBarueri.txt"}},
};
