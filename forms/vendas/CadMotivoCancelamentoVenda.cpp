#include "forms/comum/DefinicaoTela.h"

// The reasons a sale is cancelled, shared by every company; a code is
// unique among all of them.
extern const DefinicaoTela CadMotivoCancelamentoVenda{
    .Classe = "TCadMotivoCancelamentoVenda",
    .Caption = "Cadastro de Motivo de Cancelamento de Venda",
    .Rotina = "AbreCadMotivoCancelamentoVenda",
    .Modulo = "DmCadMotivoCancelamentoVenda",
    .Provedor = "dspMotivoCancelamentoVenda",
    .DataSet = "cdsMotivoCancelamento",
    .Barra = {.Tabela = "MOTIVOCANCELAMENTOVENDA",
              .Numeracao = "MOTIVO CANCELAMENTO VENDA",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código"}, {.Campo = "Descricao", .Titulo = "Descrição"}},
};
