/*
 * Describes the holiday screen as one constant DefinicaoTela: table, data sets, fields, grid
 * columns, initial values and an event table. The behaviour is in RegrasFeriados and is reached
 * through that event table, where each entry pairs a component and an event name with a function.
 * The names are plain strings, so a renamed field or data set has to be changed in the event
 * entries too.
 */
#include "forms/cadastros/CadFeriadosRegras.h"
#include "forms/comum/DefinicaoTela.h"

namespace R = RegrasFeriados;

// A const object at namespace scope has internal linkage unless declared extern, so other units
// could not link to it without the keyword. The initial values "S" and "F" are what AplicaTipo
// meets after an insert: with type "F" both the municipality and the state are disabled. The exits
// of day, year, state and municipality run ConfereRepetido because these four values are what the
// duplicate test collects.
extern const DefinicaoTela CadFeriados{
    .Classe = "TCadFeriados",
    .Caption = "Feriados",
    .Rotina = "AbreCadFeriados",
    .Argumentos = "",
    .Modulo = "DMLib",
    .Provedor = "dspCadFeriados",
    .DataSet = "cdsCadFeriados",
    .Barra = {.Tabela = "FERIADOS",
              .Generator = "G_FERIADOS",
              .CampoChave = "DiaMes",
              .CamposPesquisa = "SiglaEstados|UF;Ano|Ano;Descricao|Descrição;DiaMes|Data;TipoFeriado|Tipo Feriado;"
                                "FeriadoFixo|Feriado Fixo;"},
    .Campos = {{.Campo = "DiaMes", .Caption = "Data", .Tamanho = 5, .Obrigatorio = true},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 30, .Obrigatorio = true},
               {.Campo = "FeriadoFixo", .Caption = "Feriado Fixo", .Tipo = TTipoCampo::SimNao},
               {.Campo = "Ano", .Caption = "Ano", .Tipo = TTipoCampo::Numero, .Picture = "9999"},
               {.Campo = "TipoFeriado", .Caption = "Tipo Feriado (M, E, F)", .Tamanho = 1, .Maiusculas = true},
               {.Campo = "FK_Estados", .Caption = "UF", .Tipo = TTipoCampo::Lookup, .Lookup = "Estados"},
               {.Campo = "CodigoMunicipio", .Caption = "Município (IBGE)", .Tipo = TTipoCampo::Numero,
                .Digitos = 7}},
    .Colunas = {{.Campo = "DiaMes", .Titulo = "Data"},
                {.Campo = "Descricao", .Titulo = "Descrição"},
                {.Campo = "FeriadoFixo", .Titulo = "Fixo"},
                {.Campo = "TipoFeriado", .Titulo = "Tipo Feriado"},
                {.Campo = "SiglaEstados", .Titulo = "UF"}},
    .Padroes = {{"FeriadoFixo", "S"}, {"TipoFeriado", "F"}},
    .Eventos = {{"cdsCadFeriados", "AfterOpen", R::Ordena},
                {"cdsCadFeriados", "AfterInsert", R::AplicaTipo},
                {"cdsCadFeriados", "AfterScroll", R::Ordena},
                {"cdsCadFeriados", "AfterScroll", R::AplicaTipo},
                {"DBCKFeriadoFixo", "OnClick", R::AplicaFixo},
                {"DBEDTipoFeriado", "OnExit", R::AplicaTipo},
                {"DBEDDiaMes", "OnExit", R::ConfereRepetido},
                {"DBEDAno", "OnExit", R::ConfereRepetido},
                {"DBLCFK_Estados", "OnExit", R::ConfereRepetido},
                {"DBEDCodigoMunicipio", "OnExit", R::ConfereRepetido},
                {"BtnGrava", "BeforePost", R::AntesDeGravar}},
};
