/*
 * Describes the vehicle registration as one constant that the generic screen works from: toolbar,
 * fields, list columns and event handlers are all data. Two small helpers adjust single field
 * definitions while the constant is being built. At run time the screen comes back here only for
 * its events: opening the dataset gives it an order, and leaving the plate edit hands control to
 * ConferePlaca.
 */
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/CadVeiculosRegras.h"

namespace {

using CamposTela::Lookup;
using CamposTela::Numero;
using CamposTela::Texto;

// Eight characters, one more than a bare plate, so that "ABC-1234" can be typed with its hyphen;
// the check on exit drops it and counts seven.
DefinicaoCampo PlacaVeiculo() {
  DefinicaoCampo C = CamposTela::Maiusculo("Placa", "Placa", 8);
  C.Obrigatorio = true;
  C.MensagemCodigoExiste = "Placa já cadastrada";
  C.CodigoAlfanumerico = true;
  return C;
}

// Works on its own copy and returns it, so it can wrap another helper inside the constant's
// initializer: around Numero("RNTRC", ...) with 8 it gives the same field with Digitos at 8.
DefinicaoCampo Digitos(DefinicaoCampo C, int Quantos) {
  C.Digitos = Quantos;
  return C;
}

}  // namespace

// The vehicles of the company or of its group, their key drawn from the
// packaging types' generator.
extern const DefinicaoTela CadVeiculos{
    .Classe = "TCadVeiculos",
    .Caption = "Veículos",
    .Rotina = "AbreCadVeiculos",
    .Modulo = "DmCadVeiculos",
    .Provedor = "dspCadVeiculos",
    .DataSet = "cdsVeiculos",
    .Barra = {.Tabela = "VEICULOS",
              .Generator = "G_TIPOEMBALAGEM",
              .CampoChave = "Placa",
              .CamposPesquisa = "Descricao|Descrição;Placa|Placa;RNTRC|RNTRC;UF|UF;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {PlacaVeiculo(),
               Lookup("UF", "UF", "SiglasEstados", false, true),
               CamposTela::Obrigatorio(Texto("Descricao", "Descrição", 30)),
               Texto("CodigoInterno", "Código Interno", 10, true),
               Digitos(Numero("RNTRC", "RNTRC", ""), 8),
               Texto("Renavan", "Renavam", 11, true),
               Lookup("FK_TipoVeiculo", "Tipo de Veículo", "TipoVeiculo", true),
               Lookup("FK_TipoCarroceria", "Tipo de Carroceria", "TipoCarroceria", true),
               Digitos(Numero("Tara", "Tara", ""), 9),
               Digitos(Numero("CapacidadeKG", "Capacidade KG", "", true), 9),
               Digitos(Numero("CapacidadeM3", "Capacidade M3", "", true), 3)},
    .Colunas = {{.Campo = "Placa", .Titulo = "Placa", .Largura = 8},
                {.Campo = "UF", .Titulo = "UF", .Largura = 3},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 30},
                {.Campo = "RNTRC", .Titulo = "RNTRC", .Largura = 9}},
    .Eventos = {{"cdsVeiculos", "AfterOpen",
                 [](TTelaGenerica& Tela) {
                   // Sets the plate order only when the dataset has none, so an order already
                   // chosen is kept when it opens again.
                   if (Tela.DataSet().IndexFieldNames().empty()) Tela.DataSet().SetIndexFieldNames("Placa");
                 }},
                {"DBEDPlaca", "OnExit", RegrasCadVeiculos::ConferePlaca}},
};
