#include "forms/comum/DefinicaoTela.h"

// The key of a new row comes from the table's generator.
extern const DefinicaoTela CadQualificacaoProfissonal{
    .Classe = "TCadQualificacaoProfissonal",
    .Caption = "Cadastro de Qualificação Profissional",
    .Rotina = "AbreCadQualificacaoProfissonal",
    .Modulo = "DMCadQualificacaoProfissional",
    .Provedor = "dspQualificacao",
    .DataSet = "cdsQualificacao",
    .Barra = {.Tabela = "QUALIFICACAOPROFISSIONAL",
              .Generator = "G_QUALIFICACAOPROFISSIONAL",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 250, .TamanhoDigitado = 60, .Obrigatorio = true}},
};
