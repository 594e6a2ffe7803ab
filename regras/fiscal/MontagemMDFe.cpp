/*
 * Builds one electronic manifest in the component from datasets that are already open. A run
 * starts by clearing the component's manifests and adding a new one, and the other steps fill
 * groups of that same object through the reference passed along. Rows are read by moving the
 * dataset cursors, which the steps share, so a step positions the datasets it loops over by
 * itself. Text codes of the record pass through a lookup table before they become enumeration
 * members, and amounts are copied as stored.
 */
#include "regras/fiscal/MontagemMDFe.h"

#include "fiscal/core/Conversao.h"
#include "fiscal/mdfe/Manifestos.h"
#include "fiscal/mdfe/VEZuMDFe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "regras/fiscal/ConversoesDFe.h"

namespace {

// One row of the lookup: the column name is part of the key, since the same value means different
// codes in different columns. "1" is "1" for the transport mode but "01" for the vehicle type.
struct TCodigoMDFe {
  std::string_view Coluna, Valor, Codigo;
};

// The record's codes and the MDF-e codes they are written as.
constexpr TCodigoMDFe CodigosMDFe[] = {
    {"FK_ModalidadeTransporte", "1", "1"}, {"FK_ModalidadeTransporte", "2", "2"},
    {"FK_ModalidadeTransporte", "3", "3"},            {"FK_ModalidadeTransporte", "4", "4"},
    {"FK_TipoVeiculo", "1", "01"},                    {"FK_TipoVeiculo", "2", "02"},
    {"FK_TipoVeiculo", "3", "03"},                    {"FK_TipoVeiculo", "4", "04"},
    {"FK_TipoVeiculo", "5", "05"},                    {"FK_TipoVeiculo", "0", "06"},
    {"FK_TipoVeiculo", "6", "06"},                    {"FK_TipoCarroceria", "0", "00"},
    {"FK_TipoCarroceria", "1", "01"},                 {"FK_TipoCarroceria", "2", "02"},
    {"FK_TipoCarroceria", "3", "03"},                 {"FK_TipoCarroceria", "4", "04"},
    {"FK_TipoCarroceria", "5", "05"},                 {"FK_TipoUnidadeTransporte", "1", "1"},
    {"FK_TipoUnidadeTransporte", "2", "2"},           {"FK_TipoUnidadeTransporte", "3", "3"},
    {"FK_TipoUnidadeTransporte", "4", "4"},           {"FK_TipoUnidadeTransporte", "5", "5"},
    {"FK_TipoUnidadeTransporte", "6", "6"},           {"FK_TipoUnidadeTransporte", "7", "7"},
    {"FK_TipoUnidadeCarga", "1", "1"},                {"FK_TipoUnidadeCarga", "2", "2"},
    {"FK_TipoUnidadeCarga", "3", "3"},                {"FK_TipoUnidadeCarga", "4", "4"},
    {"UnidadeMedida", "M3", "00"},                    {"UnidadeMedida", "KG", "01"},
    {"UnidadeMedida", "TON", "02"},                   {"UnidadeMedida", "UNIDADE", "03"},
    {"UnidadeMedida", "LITROS", "04"},                {"UnidadeMedida", "MMBTU", "05"},
};

// The characters taken out of plates, document keys and CPFs; blanks are not among them.
constexpr std::string_view PontuacaoMDFe = ",./-()";

std::string TextoMDFe(const TClientDataSet& D, std::string_view Campo) { return D.FieldByName(Campo).AsString(); }
int InteiroMDFe(const TClientDataSet& D, std::string_view Campo) { return D.FieldByName(Campo).AsInteger(); }
double RealMDFe(const TClientDataSet& D, std::string_view Campo) { return D.FieldByName(Campo).AsFloat(); }
TDateTime DataMDFe(const TClientDataSet& D, std::string_view Campo) { return D.FieldByName(Campo).AsDateTime(); }
std::string SemPontuacaoMDFe(const TClientDataSet& D, std::string_view Campo) {
  return RetiraCaracteres(TextoMDFe(D, Campo), PontuacaoMDFe);
}

// The member the record column's value maps to; the model's first code when
// the value is not listed.
template <class TEnum>
TEnum MapeiaMDFe(TEnum (*Converte)(bool&, std::string_view), const TClientDataSet& D, std::string_view Coluna) {
  // Two lookups in a row: the table gives the code, then PeloCodigo gives the member.
  // FK_TipoVeiculo "0" becomes "06" first and is converted from there; an unlisted value becomes
  // an empty code and ends in the TEnum{} fallback.
  return PeloCodigo(Converte, CodigoMDFeDoRegistro(Coluna, TextoMDFe(D, Coluna)), TEnum{});
}

template <class F>
void ParaCadaLinhaMDFe(TClientDataSet& D, F Faz) {
  // Starting from First makes the loop independent of where an earlier step left the cursor. It
  // ends past the last row, so a later reader of the same dataset has to position it again.
  for (D.First(); !D.Eof(); D.Next()) Faz();
}

}  // namespace

std::string CodigoMDFeDoRegistro(std::string_view Coluna, std::string_view Valor) {
  // The comparison is by exact text, so "kg" or "01" would not match the rows "KG" and "1". The
  // first match wins.
  for (const TCodigoMDFe& C : CodigosMDFe)
    if (C.Coluna == Coluna && C.Valor == Valor) return std::string(C.Codigo);
  return {};
}

// The identification has to come first because it creates the manifest the other steps receive.
// The list-filling steps append items, so running one twice on the same manifest would double its
// rows.
MDFe::TMDFe& TMontagemMDFe::PreencheMDFe() {
  MDFe::TMDFe& M = PreencheIdeMDFe();
  PreencheCarregamentoMDFe(M);
  PreenchePercursoMDFe(M);
  PreencheEmitenteMDFe(M);
  PreencheDocumentosMDFe(M);
  PreencheRodoviarioMDFe(M);
  PreencheTotaisMDFe(M);
  PreencheInfAdicMDFe(M);
  return M;
}

MDFe::TMDFe& TMontagemMDFe::PreencheIdeMDFe() {
  // Clearing before adding keeps the component at a single manifest, whatever an earlier build
  // left in it.
  FComponente.Manifestos().Limpa();
  MDFe::TMDFe& M = FComponente.Manifestos().AdicionaManifesto().MDFe;
  const TClientDataSet& D = F.MDF;
  MDFe::TIde& Ide = M.ide;
  Ide.cUF = FComponente.Configuracoes().WebServices().UFCodigo();
  Ide.tpAmb = FComponente.Configuracoes().WebServices().Ambiente;
  Ide.tpEmis = FComponente.Configuracoes().Geral().FormaEmissao;
  Ide.tpEmit = MDFe::tmeCargaPropria;
  Ide.tpTransp = MDFe::ttrNenhum;
  Ide.mod = TextoMDFe(D, "CodigoModeloDF");
  Ide.serie = static_cast<int32_t>(StrToInteiro(TextoMDFe(D, "SerieNotaFiscal")));
  Ide.nMDF = InteiroMDFe(D, "Numero");
  Ide.cMDF = GeraCodigoNumerico(Ide.nMDF, TextoMDFe(D, "ChaveMDFe"));
  Ide.modal = MapeiaMDFe(MDFe::ConverteTextoEmModalMDFe, D, "FK_ModalidadeTransporte");
  // Date and time are stored in separate columns. TDateTime counts days with the time as the
  // fraction, so the sum joins them: day 45000 plus 0.75 is 18:00 of that day.
  Ide.dhEmi = DataMDFe(D, "DataEmissao") + DataMDFe(D, "HoraEmissao");
  Ide.procEmi = pcAplicativoProprio;
  Ide.verProc = F.VersaoSistema;
  Ide.UFIni = TextoMDFe(D, "UFCarregamento");
  Ide.UFFim = TextoMDFe(D, "UFDescarregamento");
  // A date of zero means no departure was recorded. The field is then left untouched, since adding
  // the hour alone would produce a moment on the epoch day.
  if (DataMDFe(D, "DataSaida") != 0) Ide.dhIniViagem = DataMDFe(D, "DataSaida") + DataMDFe(D, "HoraSaida");
  return M;
}

void TMontagemMDFe::PreencheCarregamentoMDFe(MDFe::TMDFe& M) {
  ParaCadaLinhaMDFe(F.Carregamento, [&] {
    auto& Item = M.ide.infMunCarrega.CriaItem();
    Item.cMunCarrega = InteiroMDFe(F.Carregamento, "CodigoMunicipio");
    Item.xMunCarrega = TextoMDFe(F.Carregamento, "NomeMunicipio");
  });
}

void TMontagemMDFe::PreenchePercursoMDFe(MDFe::TMDFe& M) {
  ParaCadaLinhaMDFe(F.Percurso, [&] { M.ide.infPercurso.CriaItem().UFPer = TextoMDFe(F.Percurso, "UFPercurso"); });
}

void TMontagemMDFe::PreencheEmitenteMDFe(MDFe::TMDFe& M) {
  const TClientDataSet& E = F.Empresa;
  M.emit.CNPJCPF = SomenteDigitosDocumento(TextoMDFe(E, "CNPJ"));
  M.emit.IE = SomenteDigitosDocumento(TextoMDFe(E, "InscrEstad"));
  M.emit.xNome = TextoMDFe(E, "Nome");
  M.emit.xFant = TextoMDFe(E, "NomeReduz");
  MDFe::TenderEmit& Ender = M.emit.enderEmit;
  Ender.xLgr = TextoMDFe(E, "Endereco");
  Ender.nro = TextoMDFe(E, "Numero");
  Ender.xCpl = TextoMDFe(E, "Complemento");
  Ender.xBairro = TextoMDFe(E, "Bairro");
  Ender.cMun = InteiroMDFe(E, "CodigoMunicipio");
  Ender.xMun = TextoMDFe(E, "Municipio");
  Ender.UF = TextoMDFe(E, "SiglaEstados");
  const std::string Cep = SomenteDigitosDocumento(TextoMDFe(E, "CEP"));
  // An empty postal code becomes 0 without going through the number conversion. As a number the
  // code loses its leading zeros: "01310-100" is held as 1310100.
  Ender.CEP = Cep.empty() ? 0 : static_cast<int32_t>(StrToInteiro(Cep));
  // The extra " " argument removes blanks as well, which the CNPJ and the state registration above
  // do not ask for.
  Ender.fone = SomenteDigitosDocumento(TextoMDFe(E, "Telefone"), " ");
  Ender.email = TextoMDFe(E, "Email");
}

std::string TMontagemMDFe::PlacaTracao() {
  // This moves the vehicle cursor to the first row, the one PreencheRodoviarioMDFe also treats as
  // the traction vehicle. With no vehicles the plate is empty.
  F.Veiculos.First();
  return F.Veiculos.Eof() ? std::string() : SemPontuacaoMDFe(F.Veiculos, "Placa");
}

void TMontagemMDFe::PreencheDocumentosMDFe(MDFe::TMDFe& M) {
  // The plate is read once before the nested loops, as it is the same for each transport unit of
  // the manifest.
  const std::string Placa = PlacaTracao();
  ParaCadaLinhaMDFe(F.Descarregamento, [&] {
    auto& Descarga = M.infDoc.infMunDescarga.CriaItem();
    Descarga.cMunDescarga = InteiroMDFe(F.Descarregamento, "CodigoMunicipio");
    Descarga.xMunDescarga = TextoMDFe(F.Descarregamento, "NomeMunicipio");
    // The four loops follow the nesting of the document: municipality, invoice, transport unit,
    // load unit. No filter is set here, so an inner loop takes the rows its dataset shows while
    // the outer row is current; the inner datasets have to follow their parent row for the items
    // to land in the right place.
    ParaCadaLinhaMDFe(F.Documentos, [&] {
      auto& NFe = Descarga.infNFe.CriaItem();
      NFe.chNFe = SemPontuacaoMDFe(F.Documentos, "Chave");
      ParaCadaLinhaMDFe(F.UnidadeTransporte, [&] {
        auto& Transporte = NFe.infUnidTransp.CriaItem();
        Transporte.tpUnidTransp = MapeiaMDFe(ConverteTextoEmTpUnidTransp, F.UnidadeTransporte,
                                             "FK_TipoUnidadeTransporte");
        // A transport unit is identified by the traction vehicle's plate, while a load unit below
        // takes its own stored identification.
        Transporte.idUnidTransp = Placa;
        Transporte.qtdRat = RealMDFe(F.UnidadeTransporte, "QuantidadeRateada");
        ParaCadaLinhaMDFe(F.UnidadeCarga, [&] {
          auto& Carga = Transporte.infUnidCarga.CriaItem();
          Carga.tpUnidCarga = MapeiaMDFe(ConverteTextoEmTpUnidCarga, F.UnidadeCarga, "FK_TipoUnidadeCarga");
          Carga.idUnidCarga = TextoMDFe(F.UnidadeCarga, "Identificacao");
          Carga.qtdRat = RealMDFe(F.UnidadeCarga, "QuantidadeRateada");
        });
      });
    });
  });
}

void TMontagemMDFe::PreencheRodoviarioMDFe(MDFe::TMDFe& M) {
  TClientDataSet& V = F.Veiculos;
  V.First();
  // Without vehicles the whole road group stays as it was created, and the drivers are not read
  // either.
  if (V.Eof()) return;
  MDFe::Trodo& Rodo = M.rodo;
  Rodo.RNTRC = TextoMDFe(V, "RNTRC");
  Rodo.codAgPorto = TextoMDFe(V, "CodigoAgendamentoPorto");
  MDFe::TveicTracao& Tracao = Rodo.veicTracao;
  Tracao.cInt = TextoMDFe(V, "CodigoInterno");
  Tracao.placa = SemPontuacaoMDFe(V, "Placa");
  Tracao.UF = TextoMDFe(V, "UF");
  Tracao.RENAVAM = TextoMDFe(V, "Renavan");
  Tracao.tara = InteiroMDFe(V, "Tara");
  Tracao.capKG = InteiroMDFe(V, "CapacidadeKg");
  Tracao.capM3 = InteiroMDFe(V, "CapacidadeM3");
  Tracao.tpRod = MapeiaMDFe(ConverteTextoEmTpRod, V, "FK_TipoVeiculo");
  Tracao.tpCar = MapeiaMDFe(ConverteTextoEmTpCar, V, "FK_TipoCarroceria");
  // Drivers are attached to the traction vehicle only. The loop moves the driver cursor and not
  // the vehicle one, so V is still on the first row when the trailers begin.
  ParaCadaLinhaMDFe(F.Motoristas, [&] {
    auto& Condutor = Tracao.condutor.CriaItem();
    Condutor.xNome = TextoMDFe(F.Motoristas, "Nome");
    Condutor.CPF = SemPontuacaoMDFe(F.Motoristas, "CPF");
  });
  // Next and not First: the first row has already been used as traction. With three vehicles this
  // gives one traction and two trailers, and with one vehicle the loop does not run.
  for (V.Next(); !V.Eof(); V.Next()) {
    auto& Reboque = Rodo.veicReboque.CriaItem();
    Reboque.cInt = TextoMDFe(V, "CodigoInterno");
    Reboque.placa = SemPontuacaoMDFe(V, "Placa");
    Reboque.UF = TextoMDFe(V, "UF");
    Reboque.RENAVAM = TextoMDFe(V, "Renavan");
    Reboque.tara = InteiroMDFe(V, "Tara");
    Reboque.capKG = InteiroMDFe(V, "CapacidadeKg");
    Reboque.capM3 = InteiroMDFe(V, "CapacidadeM3");
    // A trailer carries a body type but no wheel type, so FK_TipoVeiculo is read for the first
    // vehicle alone.
    Reboque.tpCar = MapeiaMDFe(ConverteTextoEmTpCar, V, "FK_TipoCarroceria");
  }
}

void TMontagemMDFe::PreencheTotaisMDFe(MDFe::TMDFe& M) {
  const TClientDataSet& D = F.MDF;
  M.tot.qCTe = InteiroMDFe(D, "QuantidadeCTe");
  M.tot.qNFe = InteiroMDFe(D, "QuantidadeNFe");
  M.tot.qMDFe = InteiroMDFe(D, "QuantidadeMDFe");
  M.tot.vCarga = RealMDFe(D, "ValorCarga");
  // The unit is stored as text and goes through the same table, so "TON" becomes "02".
  M.tot.cUnid = MapeiaMDFe(ConverteTextoEmUnidadeCarga, D, "UnidadeMedida");
  M.tot.qCarga = RealMDFe(D, "PesoCarga");
}

void TMontagemMDFe::PreencheInfAdicMDFe(MDFe::TMDFe& M) {
  M.infAdic.infAdFisco = TextoMDFe(F.MDF, "InfAdicionalFisco");
  M.infAdic.infCpl = TextoMDFe(F.MDF, "InfAdicionalContribuinte");
}
