/*
 * Describes the contact channel form purely as data: one DefinicaoTela constant names the dataset,
 * the toolbar's table, generator and search columns and the two fields, and with no Fabrica or
 * Eventos entry it brings no form class or handlers of its own.
 */
#include "forms/comum/DefinicaoTela.h"

extern const DefinicaoTela CadCanalContato{
    .Classe = "TCadCanalContato",
    .Caption = "Cadastro de Canais de Contato",
    .Rotina = "AbreCadCanalContato",
    .Modulo = "DmCadCanalContato",
    .Provedor = "dsdCanalContato",
    .DataSet = "cdsCanalContato",
    .Barra = {.Tabela = "CANALCONTATO",
              .Generator = "G_CANALCONTATO",
              .Numeracao = "CANAL DE CONTATO",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 120, .TamanhoDigitado = 60,
                .Obrigatorio = true}},
};
