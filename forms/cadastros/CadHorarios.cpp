#include "forms/comum/DefinicaoTela.h"

// The key of a new row comes from the table's generator.
extern const DefinicaoTela CadHorarios{
    .Classe = "TCadHorarios",
    .Caption = "Cadastro de Horários",
    .Rotina = "AbreCadHorarios",
    .Modulo = "DMCadHorarios",
    .Provedor = "dspHorarios",
    .DataSet = "cdsHorarios",
    .Barra = {.Tabela = "HORARIOS",
              .Generator = "G_HORARIOS",
              .Numeracao = "HORÁRIOS",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true}},
};
