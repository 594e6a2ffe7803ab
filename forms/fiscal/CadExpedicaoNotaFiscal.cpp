// The pick-up of outgoing invoices by a carrier: the dispatch with its
// carrier, vehicle and driver, and the invoices it collects.
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/CadExpedicaoNotaFiscalRegras.h"
#include "forms/fiscal/CamposOperacoesDFe.h"
#include "platform/base/Texto.h"
#include "platform/ui/Controles.h"

namespace {

namespace CT = CamposTela;
namespace RE = RegrasCadExpedicaoNotaFiscal;

// The invoice's values a row shows but never takes typed.
constexpr const char* SoLeituraExpedicao[] = {"TotalNotaSaida", "EnderecoEntrega", "NumeroEntrega",
                                             "ComplementoEnderecoEntrega", "BairroEntrega", "CidadeEntrega",
                                             "UFEntrega", "CEPEntrega", "DataEntrega", "HoraEntrega"};

// Adds nothing to the generic screen but its constructor, which sets the fields that are shown
// only. The fields, the grid, the invoices' detail and the events come from the definition further
// down, and that is where a change to the screen normally belongs.
class TCadExpedicaoNotaFiscal : public TTelaGenerica {
public:
  explicit TCadExpedicaoNotaFiscal(TComponent* Dono);
};

// Works on a copy of the field and returns it, so a digit limit can be added in the middle of the
// table to a field built by a helper. Both volume counts, QtdeTotalVolumes of the dispatch and
// QuantidadeVolumes of an invoice, are given 6 digits this way.
DefinicaoCampo SoDigitosExpedicao(DefinicaoCampo C, int Digitos) {
  C.Digitos = Digitos;
  return C;
}

}  // namespace

// The constructor uses the definition before it is written out, and the definition in turn creates
// the class in its factory; this declaration breaks the circle. The extern is needed in both
// places, since a const at namespace scope is otherwise visible in its own unit only.
extern const DefinicaoTela CadExpedicaoNotaFiscal;

namespace {

// The base class receives the definition and runs first. The body only adjusts controls that must
// already be there, so it cannot be turned into work done before the base call.
TCadExpedicaoNotaFiscal::TCadExpedicaoNotaFiscal(TComponent* Dono) : TTelaGenerica(Dono, CadExpedicaoNotaFiscal) {
  // NomeUsuario belongs to the dispatch itself and is reached through the screen, unlike the
  // invoice fields below, which belong to the detail. The result is dereferenced with no test, so
  // the field has to remain in the definition.
  MostraSoLeitura(*ControleDoCampo("NomeUsuario"));
  // The detail is found by its Nome in the definition, "NotasExpedidas", and not by its dataset
  // cdsNotasExpedidas. Renaming the detail there without changing this text would leave nothing to
  // dereference.
  const auto& Controles = Detalhe("NotasExpedidas")->Controles;
  // The controls are filed under the field name in capitals, so "TotalNotaSaida" is looked up as
  // "TOTALNOTASAIDA". The lookup with at does not add a missing name but throws, which means that
  // a field dropped from the detail must also leave SoLeituraExpedicao, or the screen cannot be
  // built.
  for (const char* Campo : SoLeituraExpedicao) MostraSoLeitura(*Controles.at(Utf8::Maiusculas(Campo)));
}

}  // namespace

// Fields, columns, searches and events refer to the data by text that the compiler does not check,
// so a name must be spelled alike wherever it appears; PlacaVeiulo, for one, stands in both the
// search list and the field list. CarimbaSolicitacao is bound to the insertion of a dispatch and
// of an invoice row, and a handler is given just the screen, not which dataset fired it.
// CopiaDadosNota runs whenever the invoice key of a row changes, by the user or by code. The
// initialisers must follow the order of the members' declaration.
extern const DefinicaoTela CadExpedicaoNotaFiscal{
    .Classe = "TCadExpedicaoNotaFiscal",
    .Caption = "Coleta/Expedição da Nota Fiscal",
    .Rotina = "AbreCadExpedicaoNotaFiscal",
    .Argumentos = "",
    .Modulo = "DMCadExpedicaoNota",
    .Provedor = "dspCadExpedicaoNota",
    .DataSet = "cdsExpedicaoNota",
    .Barra = {.Tabela = "EXPEDICAONOTAFISCAL",
              .Generator = "G_EXPEDICAONOTAFISCAL",
              .CampoChave = "Codigo",
              .CamposPesquisa = "Codigo|Código;Contato|Contato;DataSolicitacao|Data Solicitação;"
                                "HoraSolicitacao|Hora Solicitação;DataExpedicao|Data Expedição;"
                                "HoraExpedicao|Hora Expedição;NomeMotorista|Motorista;"
                                "NumeroOrdemColeta|Número Ordem Coleta;PlacaVeiulo|Placa;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Obrigatorio = true, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe", .CodigoNaEmpresa = true},
               CT::Texto("NumeroOrdemColeta", "Ordem de Coleta", 10, true),
               CT::Data("DataSolicitacao", "Solicitação", true),
               CT::Mascara("HoraSolicitacao", "", 5, "99:99", true),
               CT::Texto("NomeUsuario", "Usuário", 20, true),
               CT::Lookup("FK_EntidadeTransportadora", "Transportadora", "Transportadoras", true),
               CT::Texto("Contato", "Contato", 30, true),
               CT::Data("DataExpedicao", "Expedição"),
               CT::Mascara("HoraExpedicao", "", 5, "99:99", true),
               SoDigitosExpedicao(CT::Numero("QtdeTotalVolumes", "Volumes", "", true), 6),
               CT::Numero("PesoTotal", "Peso Total", "999.999.999,999", true),
               CT::Maiusculo("PlacaVeiulo", "Placa", 8),
               CT::Texto("NomeMotorista", "Motorista", 30, true),
               CT::Texto("DocumentoMotorista", "Documento", 20, true),
               CT::Memo("Observacao", "Observação", 8192, 80)},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 7},
                {.Campo = "NumeroOrdemColeta", .Titulo = "Ordem Coleta", .Largura = 10},
                {.Campo = "DataSolicitacao", .Titulo = "Solicitação", .Largura = 10},
                {.Campo = "HoraSolicitacao", .Titulo = "Hora", .Largura = 5},
                {.Campo = "DataExpedicao", .Titulo = "Expedição", .Largura = 10},
                {.Campo = "HoraExpedicao", .Titulo = "Hora", .Largura = 5},
                {.Campo = "QtdeTotalVolumes", .Titulo = "Volumes", .Largura = 7},
                {.Campo = "PesoTotal", .Titulo = "Peso Total", .Largura = 12}},
    .Detalhes = {{.Nome = "NotasExpedidas",
                  .Caption = "Notas para coleta",
                  .DataSet = "cdsNotasExpedidas",
                  .CampoAninhado = "QNotasExpedidas",
                  .Generator = "G_NOTASEXPEDIDAS",
                  .CampoChave = "FK_NotaFiscalSaida",
                  .Campos = {{.Campo = "FK_NotaFiscalSaida", .Caption = "Nota", .Tipo = TTipoCampo::Lookup,
                              .Nome = "DbLCBNotaFiscal", .Obrigatorio = true, .Lookup = "NotasExpedicao"},
                             CT::Data("DataEmissao", "Emissão", true),
                             CT::Numero("TotalNotaSaida", "Total", "999.999.999,99", true),
                             SoDigitosExpedicao(CT::Numero("QuantidadeVolumes", "Volumes", ""), 6),
                             CT::Numero("PesoTotalNota", "Peso", "999.999.999,999", true),
                             CT::Data("DataPrevisaoEntrega", "Previsão de Entrega", true),
                             CT::Mascara("HoraPrevisaoEntrega", "", 5, "99:99", true),
                             CT::Texto("EnderecoEntrega", "Entrega", 40),
                             CT::Texto("NumeroEntrega", "", 6, true),
                             CT::Texto("ComplementoEnderecoEntrega", "", 20, true),
                             CT::Texto("BairroEntrega", "Bairro", 20),
                             CT::Texto("CidadeEntrega", "Cidade", 20, true),
                             CT::Texto("UFEntrega", "UF", 2, true),
                             CT::Texto("CEPEntrega", "CEP", 9, true),
                             CT::Data("DataEntrega", "Entregue em"),
                             CT::Mascara("HoraEntrega", "", 5, "99:99", true)},
                  .Colunas = {{.Campo = "CodigoNota", .Titulo = "Nota", .Largura = 9},
                              {.Campo = "CodSerieNota", .Titulo = "Série", .Largura = 5},
                              {.Campo = "NomeCliente", .Titulo = "Cliente", .Largura = 40},
                              {.Campo = "DataPrevisaoEntrega", .Titulo = "Previsão", .Largura = 10},
                              {.Campo = "DataEntrega", .Titulo = "Entrega", .Largura = 10}}}},
    .Eventos = {{"cdsExpedicaoNota", "AfterOpen",
                 [](TTelaGenerica& Tela) {
                   // Sorts by code only when the dataset has no order yet, so one set earlier
                   // survives a new opening. The test has to stay: without it each opening would
                   // put the list back in code order.
                   if (Tela.DataSet().IndexFieldNames().empty()) Tela.DataSet().SetIndexFieldNames("Codigo");
                 }},
                {"cdsExpedicaoNota", "AfterInsert", RE::CarimbaSolicitacao},
                {"cdsNotasExpedidas", "AfterInsert", RE::CarimbaSolicitacao},
                {"cdsNotasExpedidas", "FK_NotaFiscalSaida.OnChange", RE::CopiaDadosNota}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadExpedicaoNotaFiscal(Dono); },
};
