#include "forms/comum/DefinicaoTela.h"

extern const DefinicaoTela CadRegiao{
    .Classe = "TCadRegiao",
    .Caption = "Região",
    .Rotina = "AbreCadRegiao",
    .Modulo = "DMCadRegiao",
    .Provedor = "dspCadRegiao",
    .DataSet = "cdsRegiao",
    .Barra = {.Tabela = "REGIAO",
              .Generator = "G_REGIAO",
              .Numeracao = "REGIÃO",
              .CampoChave = "CodRegiao",
              .RotinaImpressao = "AbreSelRelatorioRegiao"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "CodRegiao", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 3,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Maiusculas = true, .Obrigatorio = true},
               {.Campo = "Observacao", .Caption = "Observação", .Tipo = TTipoCampo::Memo, .Tamanho = 1024,
                .TamanhoDigitado = 60}},
};
