#include "forms/comum/DefinicaoTela.h"

// The production phases of the company or its group, with their hourly cost.
extern const DefinicaoTela CadFasesProducao{
    .Classe = "TCadFasesProducao",
    .Caption = "Fases Produção",
    .Rotina = "AbreCadFasesProducao",
    .Modulo = "DMCadFasesProducao",
    .Provedor = "dspFasesProducao",
    .DataSet = "cdsFasesProducao",
    .Barra = {.Tabela = "FASESPRODUCAO",
              .Generator = "G_FASESPRODUCAO",
              .Numeracao = "FASES PRODUÇÃO",
              .CampoChave = "Codigo",
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 200, .TamanhoDigitado = 60,
                .Obrigatorio = true},
               {.Campo = "CustoHora", .Caption = "Valor de Custo", .Tipo = TTipoCampo::Numero,
                .TamanhoDigitado = 20, .Picture = "9.999.999.999.999,99"}},
};
