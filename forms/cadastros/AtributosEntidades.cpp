#include "forms/cadastros/AtributosEntidadesRegras.h"
#include "forms/comum/DefinicaoTela.h"

// Opened with the entity's key: its roles in edit, saved by "Confirma".
extern const DefinicaoTela AtributosEntidades{
    .Classe = "TAtributosEntidades",
    .Caption = "Atribitos Entidades",
    .Rotina = "AbreAtributosEntidades",
    .Modulo = "DMCadFornecedores",
    .Provedor = "dspAtributosEntidade",
    .DataSet = "cdsAtributosEntidade",
    .Barra = {.Tabela = "ENTIDADES", .Inclui = false, .Exclui = false},
    .Campos = {{.Campo = "Cliente", .Caption = "Cliente", .Tipo = TTipoCampo::SimNao},
               {.Campo = "Fornecedor", .Caption = "Fornecedor", .Tipo = TTipoCampo::SimNao},
               {.Campo = "Despesa", .Caption = "Despesa", .Tipo = TTipoCampo::SimNao},
               {.Campo = "Transportadora", .Caption = "Transportadora", .Tipo = TTipoCampo::SimNao}},
    .Botoes = {{"BtnConfirma", "&Confirma"}, {"BtnFecha", "C&ancela"}},
    .Eventos = {{"TAtributosEntidades", "OnShow", RegrasAtributosEntidades::Edita},
                {"BtnConfirma", "OnClick", RegrasAtributosEntidades::Confirma},
                {"BtnFecha", "OnClick", RegrasAtributosEntidades::Cancela}},
};
