// "Grupos de Objetos de Locação": the groups of the rental objects, of the
// company or its group, numbered automatically, their codes unique within
// the company and its group.
#include "forms/comum/DefinicaoTela.h"

extern const DefinicaoTela CadGruposObjetosLocacao{
    .Classe = "TCadGruposObjetosLocacao",
    .Caption = "Grupos de Objetos de Locação",
    .Rotina = "AbreCadGruposObjetosLocacao",
    .Modulo = "DMCadContratos",
    .Provedor = "dspGrupoObjetosLocacao",
    .DataSet = "cdsGrupoObjetosLocacao",
    .Barra = {.Tabela = "GrupoObjetosLocacao",
              .Generator = "G_GrupoObjetosLocacao",
              .Numeracao = "GRUPOS OBJETOS LOCACAO",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .RotinaImpressao = "AbreSelRelObjetosLocacao",
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 100, .TamanhoDigitado = 50,
                .Obrigatorio = true}},
};
