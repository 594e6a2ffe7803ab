#include "forms/cadastros/CadParametrosCodigosCadastrosRegras.h"
#include "forms/comum/DefinicaoTela.h"

extern const DefinicaoTela CadParametrosCodigosCadastros{
    .Classe = "TCadParametrosCodigosCadastros",
    .Caption = "Parametrização de Códigos dos Cadastros",
    .Rotina = "AbreCadParametrosCodigosCadastros",
    .Argumentos = "",
    .Modulo = "DMCadParametrosCodigosCadastros",
    .Provedor = "dspParametrosCodigosCadastros",
    .DataSet = "cdsParametrosCodigosCadastros",
    .Barra = {.Tabela = "PARAMETRONUMERACAO",
              .Generator = "G_PARAMETRONUMERACAO",
              .CampoChave = "FK_TipoCadastro",
              .CamposPesquisa = "Descricao|Tipo de Cadastro;Sequencial|Código Sequencial Automático;"},
    .Campos = {{.Campo = "FK_TipoCadastro", .Caption = "Tipo de Cadastro", .Tipo = TTipoCampo::Lookup,
                .Obrigatorio = true, .Lookup = "TipoCadastro"},
               {.Campo = "Sequencial", .Caption = "Código Sequencial Automático", .Tipo = TTipoCampo::SimNao},
               {.Campo = "UltimoNumero", .Caption = "Ínicio Sequência", .Tipo = TTipoCampo::Numero,
                .Picture = "999.999.999"}},
    .Colunas = {{.Campo = "Descricao", .Titulo = "Tipo de Cadastro"},
                {.Campo = "Sequencial", .Titulo = "Sequencial"},
                {.Campo = "UltimoNumero", .Titulo = "Ínicio Sequência"},
                {.Campo = "Sequencia", .Titulo = "Sequência Atual", .SoLeitura = true}},
    .Padroes = {{"Sequencial", "S"}},
    .Eventos = {{"cdsParametrosCodigosCadastros", "BeforeOpen", RegrasParametrosCodigos::AtribuiEmpresaEGrupo},
                {"DBCKSequencial", "OnClick", RegrasParametrosCodigos::AplicaSequencial},
                {"BtnGrava", "BeforePost", RegrasParametrosCodigos::AntesDeGravar}},
};
