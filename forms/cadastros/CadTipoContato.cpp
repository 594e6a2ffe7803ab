/*
 * Describes as plain data a maintenance screen for TIPOCONTATOS, with a code and a required
 * description of up to 30 characters, kept in capitals.
 */
#include "forms/comum/DefinicaoTela.h"

// Neither Escopo nor CamposPesquisa is set here, so the defaults of DefinicaoTela apply to both.
extern const DefinicaoTela CadTipoContato{
    .Classe = "TCadTipoContato",
    .Caption = "Tipo de Contato",
    .Rotina = "AbreCadTipoContato",
    .Modulo = "DMCadTipoContato",
    .Provedor = "dspCadTipoContatos",
    .DataSet = "cdsTipoContatos",
    .Barra = {.Tabela = "TIPOCONTATOS",
              .Generator = "G_TIPOCONTATOS",
              .Numeracao = "TIPO CONTATOS",
              .CampoChave = "Codigo"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 30, .Maiusculas = true, .Obrigatorio = true}},
};
