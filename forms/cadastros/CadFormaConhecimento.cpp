/*
 * Defines the FORMACONHECIMENTO screen purely as data, with a code and a required description and
 * no event handlers bound here.
 */
#include "forms/comum/DefinicaoTela.h"

// The extern gives this const object external linkage; without it, other units could not link to
// the definition.
extern const DefinicaoTela CadFormaConhecimento{
    .Classe = "TCadFormaConhecimento",
    .Caption = "Cadastro de Formas de Conhecimento",
    .Rotina = "AbreCadFormaConhecimento",
    .Modulo = "DMCadFormaConhecimento",
    .Provedor = "dspFormaConhecimento",
    .DataSet = "cdsFormaConhecimento",
    .Barra = {.Tabela = "FORMACONHECIMENTO",
              .Generator = "G_FORMACONHECIMENTO",
              .Numeracao = "FORMA DE CONHECIMENTO",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 120, .TamanhoDigitado = 60,
                .Obrigatorio = true}},
};
