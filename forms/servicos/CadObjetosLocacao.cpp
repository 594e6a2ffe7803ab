// "Objetos de Locação": the things the contracts rent out, of the company
// or its group, each of a group; the code typed in upper case, unique within
// the company; a new object is active.
#include "forms/comum/DefinicaoTela.h"

extern const DefinicaoTela CadObjetosLocacao{
    .Classe = "TCadObjetosLocacao",
    .Caption = "Objetos de Locação",
    .Rotina = "AbreCadObjetosLocacao",
    .Modulo = "DMCadContratos",
    .Provedor = "dspObjetosLocacao",
    .DataSet = "cdsObjetosLocacao",
    .Barra = {.Tabela = "ObjetosLocacao",
              .Generator = "G_ObjetosLocacao",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .RotinaImpressao = "AbreSelRelObjetosLocacao",
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;CodigoGrupo|Código do Grupo;"
                                "DescricaoGrupo|Descrição do Grupo;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tamanho = 20, .Maiusculas = true, .Obrigatorio = true,
                .MensagemCodigoExiste = "Código já existe", .CodigoNaEmpresa = true, .CodigoAlfanumerico = true},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 100, .TamanhoDigitado = 50,
                .Obrigatorio = true},
               {.Campo = "FK_GrupoObjetoLocacao", .Caption = "Grupo de Objetos de Locação", .Tipo = TTipoCampo::Lookup,
                .Obrigatorio = true, .Lookup = "GruposObjetosContrato"},
               {.Campo = "Ativo", .Caption = "Ativo", .Tipo = TTipoCampo::SimNao}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 20},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40},
                {.Campo = "DescricaoGrupo", .Titulo = "Descrição do Grupo", .Largura = 30}},
    .Padroes = {{"Ativo", "S"}},
};
