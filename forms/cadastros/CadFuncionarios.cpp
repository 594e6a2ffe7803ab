// The reduced employee form: code, name, CPF and hourly cost of the current
// company's employees. The key of a new row comes from the table's generator.
#include "forms/cadastros/FuncionariosRegras.h"
#include "forms/comum/DefinicaoTela.h"

extern const DefinicaoTela CadFuncionarios{
    .Classe = "TCadFuncionarios",
    .Caption = "Funcionários",
    .Rotina = "AbreCadFuncionarios",
    .Argumentos = "chave, CPF habilitado",
    .Modulo = "DMCadFuncionarios",
    .Provedor = "dspFuncionarios",
    .DataSet = "cdsFuncionarios",
    .Barra = {.Tabela = "FUNCIONARIOS",
              .Generator = "G_FUNCIONARIOS",
              .Numeracao = "FUNCIONÁRIOS",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Nome|Nome;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe", .CodigoNaEmpresa = true},
               {.Campo = "Nome", .Caption = "Nome", .Tamanho = 80, .TamanhoDigitado = 50, .Obrigatorio = true},
               {.Campo = "CPF", .Caption = "CPF", .Tamanho = 14, .Picture = "999.999.999-99"},
               {.Campo = "ValorCustoHora", .Caption = "Custo Hora", .Tipo = TTipoCampo::Numero,
                .Picture = "999.999,999999"}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Nome", .Titulo = "Nome", .Largura = 50}},
    .Padroes = {{"FK_Nacionalidade", "10"}, {"FK_TipoSalario", "1"}, {"PrimeiroEmprego", "N"}, {"Sexo", "M"}},
    .Eventos = {{"cdsFuncionarios", "BeforePost", RegrasFuncionarios::FotoVazia}},
    .Abertura = RegrasFuncionarios::AbreCadFuncionarios,
};
