/*
 * Exchanges boletos with the bank: writes CNAB remittance files, reads return files and records
 * the settlements they bring. Opening a portfolio configures the shared TVEZuBoleto component,
 * whose title list serves both directions and is cleared each time. A remittance goes from
 * AbreRemessa, which loads the rows and the sequence, to GeraRemessa, which saves the record
 * together with the file. A return goes from LeRetorno, which parses and matches without saving,
 * to ConfirmaRetorno, which saves what was matched. The print methods work from the items kept in
 * memory by these steps.
 */
#include "forms/faturamento/CobrancaBoletos.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/KvRelatorio.h"
#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "forms/faturamento/DadosBoleto.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/crypto/Resumo.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/financeiro/Boletos.h"
#include "regras/financeiro/RetornoBoletos.h"

namespace RB = RegrasBoletos;
namespace RR = RegrasRetorno;

namespace {

// Written in the payment settlements only; the fee's settlement is given a history instead.
constexpr int TipoPagamentoBoleto = 6;

std::string TextoCobranca(TClientDataSet& D, const char* Nome) { return D.FieldByName(Nome).AsString(); }

// The parameter list comes from the provider on first use. It has to be there before a parameter
// can be found by name.
void ParametroCobranca(TKvClientDataSet& D, const char* Nome, TValor Valor) {
  if (D.Params.Count() == 0) D.FetchParams();
  D.Params.ParamByName(Nome).Value = std::move(Valor);
}

// The instruction kinds of INSTRUCOESBOLETOS.TIPO as the layouts' commands.
TVEZuTipoOcorrencia ComandoDaInstrucao(int Tipo) {
  // Kind 0, a boleto without an instruction, falls to the default and is sent for registration, as
  // does a kind not listed.
  switch (Tipo) {
    case 1: return toRemessaBaixar;
    case 2: return toRemessaAlterarVencimento;
    case 3: return toRemessaConcederAbatimento;
    case 4: return toRemessaProtestar;
    default: return toRemessaRegistrar;
  }
}

// The instruction's words in the remittance's report.
std::string TextoDaInstrucao(int Tipo) {
  switch (Tipo) {
    case 1: return "Pedido de baixa";
    case 2: return "Alteração de vencimento";
    case 3: return "Abatimento";
    case 4: return "Protesto";
    default: return "Entrada";
  }
}

// Empty parts are left out with their separator: "a", "" and "b" joined with "; " give "a; b".
// When file lines are joined this drops blank lines, and no separator follows the last one.
std::string JuntaCobranca(const std::vector<std::string>& Partes, const char* Separador) {
  std::string Texto;
  for (const std::string& P : Partes) {
    if (P.empty()) continue;
    if (!Texto.empty()) Texto += Separador;
    Texto += P;
  }
  return Texto;
}

// The bytes in lower-case hexadecimal, two digits each.
std::string HexaDosBytes(const std::string& Bytes) {
  static constexpr char Digitos[] = "0123456789abcdef";
  std::string Texto;
  // The unsigned type matters: a byte from 0x80 up would be negative as a signed char and index
  // outside the table. 0xAF gives 10 and 15, hence "af".
  for (const unsigned char C : Bytes) {
    Texto += Digitos[C >> 4];
    Texto += Digitos[C & 15];
  }
  return Texto;
}

// Each motive's text, or its code where the layout gives none.
std::string MotivosDoTitulo(const TVEZuTitulo& T) {
  std::vector<std::string> Textos;
  // The two lists run in parallel, but the descriptions may be fewer than the codes, so the index
  // is checked before it is used.
  for (size_t I = 0; I < T.MotivoRejeicaoComando.size(); ++I) {
    const bool ComTexto = I < T.DescricaoMotivoRejeicaoComando.size() && !T.DescricaoMotivoRejeicaoComando[I].empty();
    Textos.push_back(ComTexto ? T.DescricaoMotivoRejeicaoComando[I] : T.MotivoRejeicaoComando[I]);
  }
  return JuntaCobranca(Textos, "; ");
}

// Binary mode keeps the bytes exactly as they are on disk, because the hash is taken from them. A
// file that cannot be opened yields an empty text, which is why LeRetorno parses the file first.
std::string ConteudoDoArquivo(const std::string& Caminho) {
  std::ifstream Arquivo(Caminho, std::ios::binary);
  return {std::istreambuf_iterator<char>(Arquivo), std::istreambuf_iterator<char>()};
}

}  // namespace

// Wires the datasets to their providers through one child connection. Nothing is opened here.
// Without a DMClient the connection is left with no parent.
TCobrancaBoletos::TCobrancaBoletos() : FBoleto(std::make_unique<TVEZuBoleto>()) {
  if (TDMClient* Cliente = DMClient()) ShCCobranca.ParentConnection = &Cliente->SCGeralLoja;
  ShCCobranca.ChildName = "DMCobrancaBoletos";
  for (auto [Dados, Provedor] :
       {std::pair{&cdsDadosCarteira, "dspDadosCarteiraRemessa"}, std::pair{&cdsBoletosRemessa, "dspBoletosRemessa"},
        std::pair{&cdsRemessa, "dspRemessaBoletos"}, std::pair{&cdsBoletosEnviados, "dspBoletosEnviados"},
        std::pair{&cdsInstrucoes, "dspInstrucoesBoletos"}, std::pair{&cdsBoletosRetorno, "dspBoletosRetorno"},
        std::pair{&cdsRetornoImportado, "dspRetornoImportado"}, std::pair{&cdsRetorno, "dspRetornoBoletos"},
        std::pair{&cdsBaixa, "dspBaixaRetorno"}}) {
    Dados->RemoteServer = &ShCCobranca;
    Dados->ProviderName = Provedor;
  }
  // The mark exists only on the client: "X" for a boleto to send, a blank otherwise. The field has
  // to be created before the dataset is opened.
  cdsBoletosRemessa.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  // The titles are a nested dataset inside the remittance's row, so they can be linked only once
  // the master is open, and again at every opening. PK stops being required because GeraRemessa
  // posts the titles without one. The return's records and the paid instalments below follow the
  // same pattern.
  cdsRemessa.AfterOpen = [this](TClientDataSet& D) {
    cdsRemessaTitulos.SetDataSetField(&D.FieldByName("QRemessaBoletosTitulos"));
    cdsRemessaTitulos.FieldByName("PK").Required = false;
  };
  cdsRetorno.AfterOpen = [this](TClientDataSet& D) {
    cdsRetornoTitulos.SetDataSetField(&D.FieldByName("QRetornoBoletosTitulos"));
    cdsRetornoTitulos.FieldByName("PK").Required = false;
  };
  cdsBaixa.AfterOpen = [this](TClientDataSet& D) {
    cdsParcelasPagas.SetDataSetField(&D.FieldByName("QParcelasPagas"));
    cdsParcelasPagas.FieldByName("PK").Required = false;
  };
}

// The handlers capture this and touch the nested datasets. They are removed before the members
// start to be destroyed, so a late opening cannot reach them.
TCobrancaBoletos::~TCobrancaBoletos() { cdsRemessa.AfterOpen = cdsRetorno.AfterOpen = cdsBaixa.AfterOpen = nullptr; }

// FCarteira set here is what AbreEnviados and GeraRemessa use later, so a portfolio must be opened
// before either of them.
void TCobrancaBoletos::AbreCarteira(int Carteira) {
  FCarteira = Carteira;
  cdsDadosCarteira.Close();
  ParametroCobranca(cdsDadosCarteira, "iFK_Carteira", TValor::Inteiro32(Carteira));
  ParametroCobranca(cdsDadosCarteira, "FK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa()));
  cdsDadosCarteira.Abre();
  ConfiguraBoleto();
}

// The portfolio's bank, layout and beneficiary (the account's own, else the company).
void TCobrancaBoletos::ConfiguraBoleto() {
  TKvClientDataSet& D = cdsDadosCarteira;
  // The list is shared by remittances and returns; titles left from the previous operation would
  // mix with the new ones.
  Boleto().ListadeBoletos.Limpa();
  Boleto().Banco.AtribuiTipoCobranca(RB::ConverteBancoTipoCobranca(D.FieldByName("CODIGOBANCO").AsInteger()));
  // Anything other than "240", an empty field included, selects the 400 layout. The same choice
  // decides how a return file is parsed and matched.
  Boleto().LayoutRemessa = TextoCobranca(D, "LAYOUTREMESSA") == "240" ? c240 : c400;
  TVEZuCedente& C = Boleto().Cedente;
  PreencheCedente(C, D, D);
  // For this bank the modality is the portfolio's code with at least three digits: 5 becomes "005"
  // and 101 stays "101". It is set after PreencheCedente so that this value is the one that
  // stands.
  if (Boleto().Banco.BancoClass().Numero == 33) {
    char Modalidade[16];
    std::snprintf(Modalidade, sizeof Modalidade, "%03d", D.FieldByName("CODIGO").AsInteger());
    C.Modalidade = Modalidade;
  }
}

void TCobrancaBoletos::AbreRemessa(int Carteira) {
  AbreCarteira(Carteira);
  // GeraRemessa puts this number in the file's header and in the saved row but does not advance
  // it. Another remittance needs AbreRemessa again to read the next sequence.
  FSequencia = cdsDadosCarteira.FieldByName("PROXIMASEQUENCIA").AsInteger();
  cdsBoletosRemessa.Close();
  ParametroCobranca(cdsBoletosRemessa, "iFK_Carteira", TValor::Inteiro32(Carteira));
  ParametroCobranca(cdsBoletosRemessa, "FK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa()));
  cdsBoletosRemessa.Abre();
  // Every boleto starts marked, so the user unmarks what should stay out.
  cdsBoletosRemessa.MarcaTodas(true, "CalcMarcado", "X", " ");
  cdsBoletosRemessa.First();
}

// Lists the sent boletos of the portfolio opened last. The current row of this dataset is the one
// RegistraInstrucao acts on.
void TCobrancaBoletos::AbreEnviados() {
  cdsBoletosEnviados.Close();
  ParametroCobranca(cdsBoletosEnviados, "iFK_Carteira", TValor::Inteiro32(FCarteira));
  ParametroCobranca(cdsBoletosEnviados, "FK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa()));
  cdsBoletosEnviados.Abre();
}

// Saves an instruction for the current sent boleto, which a later remittance carries to the bank.
// All checks come before the dataset is touched, and each refusal shows a message and returns
// false.
bool TCobrancaBoletos::RegistraInstrucao(int Tipo, TDateTime NovoVencimento, Currency Abatimento) {
  TKvClientDataSet& B = cdsBoletosEnviados;
  if (!B.Active() || B.IsEmpty()) {
    Mensagem("Nenhum boleto enviado para a instrução.", 2);
    return false;
  }
  if (Tipo < 1 || Tipo > 4) {
    Mensagem("Informe o tipo da instrução.", 2);
    return false;
  }
  // Date 0 stands for a date not given.
  if (Tipo == 2 && NovoVencimento == 0) {
    Mensagem("Informe o novo vencimento do boleto.", 2);
    return false;
  }
  // Both limits are excluded: for a boleto of 100.00, an abatement of 99.99 passes while 0 and
  // 100.00 are refused.
  if (Tipo == 3 && (Abatimento <= Currency() || Abatimento >= B.FieldByName("VALOR").AsCurrency())) {
    Mensagem("Informe um abatimento maior que zero e menor que o valor do boleto.", 2);
    return false;
  }
  // Closing discards a row left pending by a save that failed, so it is not sent again with the
  // new one.
  cdsInstrucoes.Close();
  cdsInstrucoes.Abre();
  cdsInstrucoes.Append();
  const auto Campo = [this](const char* Nome) -> TField& { return cdsInstrucoes.FieldByName(Nome); };
  Campo("PK").SetAsInteger(LeGenerator("G_INSTRUCOESBOLETOS"));
  Campo("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  Campo("FK_BOLETOS").SetAsInteger(B.FieldByName("PK").AsInteger());
  Campo("FK_USUARIO").SetAsInteger(KvAmbiente().iPkUsuario);
  Campo("TIPO").SetAsInteger(Tipo);
  Campo("DATA").SetAsDateTime(Boleto().Relogio());
  // Only the value belonging to the kind is filled. For the other kinds these fields stay null.
  if (Tipo == 2) Campo("NOVOVENCIMENTO").SetAsDateTime(NovoVencimento);
  if (Tipo == 3) Campo("VALORABATIMENTO").SetAsCurrency(Abatimento);
  cdsInstrucoes.Post();
  bool Gravou = false;
  try {
    Gravou = cdsInstrucoes.GravaComTransacao();
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
    return false;
  }
  if (!Gravou) Mensagem("Erro na gravação da Instrução.", 1);
  return Gravou;
}

// The current boleto to send as a title of the component, with its command.
void TCobrancaBoletos::AdicionaTitulo() {
  TKvClientDataSet& B = cdsBoletosRemessa;
  TVEZuTitulo& T = Boleto().CriaTituloNaLista();
  PreencheTitulo(T, Boleto().Banco.TipoCobranca(), B);
  // The boleto's key goes as the title's own number, set after PreencheTitulo so that it replaces
  // whatever was filled there.
  T.SeuNumero = TextoCobranca(B, "PK");
  const int Instrucao = B.FieldByName("TIPOINSTRUCAO").AsInteger();
  T.Ocorrencia.Tipo = ComandoDaInstrucao(Instrucao);
  // The instruction's new due date takes the place of the one copied from the boleto, so this must
  // also follow PreencheTitulo.
  if (Instrucao == 2) T.AtribuiVencimento(B.FieldByName("NOVOVENCIMENTO").AsDateTime());
  if (Instrucao == 3) T.ValorAbatimento = B.FieldByName("VALORINSTRUCAO").AsCurrency();
}

// Works in three stages: the marked rows become titles, the titles become lines in memory, and the
// remittance is saved with the file written inside its transaction. Returns the file's path, or an
// empty text after a message when any stage fails.
std::string TCobrancaBoletos::GeraRemessa(const std::string& Pasta) {
  TKvClientDataSet& B = cdsBoletosRemessa;
  // Without this a second call for the same portfolio would send the earlier titles again.
  Boleto().ListadeBoletos.Limpa();
  // Bookmarks of the marked rows. The detail rows are written only after the header is posted, so
  // the boletos have to be found a second time.
  std::vector<TBookmark> Marcados;
  std::vector<TItemRemessa> Itens;
  Currency Total;
  for (B.First(); !B.Eof(); B.Next()) {
    if (TextoCobranca(B, "CalcMarcado") != "X") continue;
    AdicionaTitulo();
    Marcados.push_back(B.GetBookmark());
    Itens.push_back({.NossoNumero = TextoCobranca(B, "NOSSONUMERO"),
                     .Documento = TextoCobranca(B, "NUMERODOCUMENTO"),
                     .Cliente = TextoCobranca(B, "NOMECLIENTE"),
                     .Instrucao = TextoDaInstrucao(B.FieldByName("TIPOINSTRUCAO").AsInteger()),
                     .Vencimento = B.FieldByName("VENCIMENTO").AsDateTime(),
                     .Valor = B.FieldByName("VALOR").AsCurrency()});
    // Only boletos being registered add to the total. An entry of 100.00 and a write-off request
    // of 50.00 give a quantity of 2 and a total of 100.00.
    if (B.FieldByName("TIPOINSTRUCAO").AsInteger() == 0) Total += B.FieldByName("VALOR").AsCurrency();
  }
  // Leaves before any line, key or row is created.
  if (Marcados.empty()) {
    Mensagem("Nenhum boleto marcado para a remessa.", 2);
    return {};
  }
  std::vector<std::string> Linhas;
  std::string Caminho;
  TVEZuBancoClass& Banco = Boleto().Banco.BancoClass();
  const TListadeBoletos& Titulos = Boleto().ListadeBoletos;
  try {
    // In the 240 layout the header and the trailer come back as single lines, while in the 400
    // layout the methods append to Linhas themselves. The trailer receives the lines so far, so it
    // has to come after all details.
    if (Boleto().LayoutRemessa == c240) {
      Linhas.push_back(Banco.MontaCabecalhoRemessa240(FSequencia));
      for (size_t I = 0; I < Titulos.Quantidade(); ++I)
        Banco.AcrescentaDetalheRemessa240(Titulos.PegaTitulo(I), Linhas);
      Linhas.push_back(Banco.MontaRodapeRemessa240(Linhas));
    } else {
      Banco.MontaCabecalhoRemessa400(FSequencia, Linhas);
      for (size_t I = 0; I < Titulos.Quantidade(); ++I) Banco.MontaDetalheRemessa400(Titulos.PegaTitulo(I), Linhas);
      Banco.MontaRodapeRemessa400(Linhas);
    }
    // MontaNomeArquivoRemessa takes no argument, so the component is given the folder before the
    // name is requested.
    Boleto().DirArqRemessa = Pasta;
    Caminho = Banco.MontaNomeArquivoRemessa();
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
    return {};
  }

  // The record is started only after all the lines were built: a title the layout refuses leaves
  // no pending row and uses no key.
  cdsRemessa.Close();
  cdsRemessa.Abre();
  cdsRemessa.Append();
  // The key is obtained before saving because each title row below must name its remittance.
  const int Pk = LeGenerator("G_REMESSABOLETOS");
  const auto Campo = [this](const char* Nome) -> TField& { return cdsRemessa.FieldByName(Nome); };
  Campo("PK").SetAsInteger(Pk);
  Campo("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  Campo("FK_CARTEIRASCONTACORRENTE").SetAsInteger(FCarteira);
  Campo("FK_USUARIO").SetAsInteger(KvAmbiente().iPkUsuario);
  Campo("SEQUENCIA").SetAsInteger(FSequencia);
  // Only the file's name is stored, without the folder chosen on this machine.
  Campo("NOMEARQUIVO").SetAsString(std::filesystem::path(Caminho).filename().string());
  Campo("DATA").SetAsDateTime(Boleto().Relogio());
  Campo("QUANTIDADE").SetAsInteger(static_cast<int>(Marcados.size()));
  Campo("VALORTOTAL").SetAsCurrency(Total);
  Campo("CONTEUDO").SetAsString(JuntaCobranca(Linhas, "\r\n"));
  // The master row is posted before its nested titles are appended to it.
  cdsRemessa.Post();
  for (const TBookmark& M : Marcados) {
    B.GotoBookmark(M);
    cdsRemessaTitulos.Append();
    cdsRemessaTitulos.FieldByName("FK_REMESSABOLETOS").SetAsInteger(Pk);
    cdsRemessaTitulos.FieldByName("FK_BOLETOS").SetAsInteger(B.FieldByName("PK").AsInteger());
    // The link to the instruction stays null for a boleto sent as a plain entry.
    if (!B.FieldByName("FK_INSTRUCOESBOLETOS").IsNull())
      cdsRemessaTitulos.FieldByName("FK_INSTRUCOESBOLETOS")
          .SetAsInteger(B.FieldByName("FK_INSTRUCOESBOLETOS").AsInteger());
    cdsRemessaTitulos.FieldByName("VALOR").SetAsCurrency(B.FieldByName("VALOR").AsCurrency());
    cdsRemessaTitulos.Post();
  }
  bool Gravou = false;
  try {
    // The file is written last, inside the transaction: a file that cannot be written undoes the save.
    Gravou = cdsRemessa.GravaComTransacao({}, [&] { GravaArquivoRemessa(Boleto(), Caminho, Linhas); });
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
    return {};
  }
  // A save that returns false without throwing gets its own message and the same empty result.
  if (!Gravou) {
    Mensagem("Erro na gravação da Remessa.", 1);
    return {};
  }
  // Kept only after a successful save, for ImprimeRemessa. A call that fails leaves the items of
  // the previous remittance in place.
  FArquivoRemessa = Caminho;
  FItensRemessa = std::move(Itens);
  return Caminho;
}

// Parses the file, refuses one already imported and matches its titles to boletos. Nothing is
// saved here: the records wait in FRegistros for ConfirmaRetorno. False means a message was shown
// and FRegistros is empty.
bool TCobrancaBoletos::LeRetorno(int Carteira, const std::string& Arquivo) {
  // Cleared before anything can fail, so an unsuccessful read leaves no records of another file to
  // be printed or confirmed.
  FRegistros.clear();
  AbreCarteira(Carteira);
  try {
    const std::vector<std::string> Linhas = LeArquivoRetorno(Arquivo);
    if (Boleto().LayoutRemessa == c240)
      Boleto().Banco.BancoClass().LeRetorno240(Linhas);
    else
      Boleto().Banco.BancoClass().LeRetorno400(Linhas);
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
    return false;
  }
  FArquivoRetorno = Arquivo;
  FConteudoRetorno = ConteudoDoArquivo(Arquivo);
  // The hash is of the raw bytes, so two files differing only in a line ending count as different
  // content.
  FHashRetorno = HexaDosBytes(CalculaResumo(FConteudoRetorno, dgstSHA256));
  TKvClientDataSet& I = cdsRetornoImportado;
  I.Close();
  ParametroCobranca(I, "iCodigoBanco", TValor::Inteiro32(cdsDadosCarteira.FieldByName("CODIGOBANCO").AsInteger()));
  ParametroCobranca(I, "cHash", TValor::Texto(FHashRetorno));
  // The file's number is read from the component only after the parse above.
  ParametroCobranca(I, "iSequencia", TValor::Inteiro32(Boleto().NumeroArquivo));
  ParametroCobranca(I, "iFK_ContaCorrente",
                    TValor::Inteiro32(cdsDadosCarteira.FieldByName("FK_CONTACORRENTE").AsInteger()));
  I.Abre();
  // Any row found means a return already recorded. Leaving before CasaRegistros keeps FRegistros
  // empty.
  if (!I.IsEmpty()) {
    Mensagem("Arquivo de retorno já importado em " + FormatDateTime("dd/mm/yyyy", I.FieldByName("DATA").AsDateTime()) +
                 " (sequência " + TextoCobranca(I, "SEQUENCIA") + ").",
             1);
    return false;
  }
  CasaRegistros();
  return true;
}

// Each title read matched to the account's boleto of its nosso número and portfolio.
void TCobrancaBoletos::CasaRegistros() {
  // Loads the boletos of the whole account rather than of one portfolio, since a return may bring
  // titles of several. Each title read yields one record, matched or not, and only those marked
  // Liquida will settle an instalment.
  TKvClientDataSet& B = cdsBoletosRetorno;
  B.Close();
  ParametroCobranca(B, "FK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa()));
  ParametroCobranca(B, "iFK_ContaCorrente",
                    TValor::Inteiro32(cdsDadosCarteira.FieldByName("FK_CONTACORRENTE").AsInteger()));
  B.Abre();
  // A multimap, because the same number may belong to more than one boleto of the account. Both
  // sides go through ChaveNossoNumero so that they are compared in the same form.
  std::multimap<std::string, TBookmark> PorNumero;
  for (B.First(); !B.Eof(); B.Next())
    PorNumero.emplace(RR::ChaveNossoNumero(TextoCobranca(B, "NOSSONUMERO")), B.GetBookmark());
  TVEZuBancoClass& Banco = Boleto().Banco.BancoClass();
  // Instalments this file has already settled, so that a second payment record for the same one
  // does not settle it twice.
  std::set<int> Liquidadas;
  for (size_t Indice = 0; Indice < Boleto().ListadeBoletos.Quantidade(); ++Indice) {
    const TVEZuTitulo& T = Boleto().ListadeBoletos.PegaTitulo(Indice);
    TRegistroRetorno R{.NossoNumero = T.NossoNumero(), .Carteira = T.Carteira()};
    R.Situacao = static_cast<char>(RR::SituacaoDaOcorrencia(T.Ocorrencia.Tipo));
    R.Codigo = Banco.ConverteOcorrenciaParaCodigo(T.Ocorrencia.Tipo);
    R.Ocorrencia = Banco.DescreveTipoOcorrencia(T.Ocorrencia.Tipo);
    R.Motivos = MotivosDoTitulo(T);
    R.DataOcorrencia = T.DataOcorrencia;
    R.DataCredito = T.DataCredito;
    R.ValorDocumento = T.ValorDocumento();
    R.ValorPago = T.ValorRecebido;
    R.Juros = T.ValorMoraJuros;
    R.Desconto = T.ValorDesconto;
    R.Abatimento = T.ValorAbatimento;
    R.Tarifa = T.ValorDespesaCobranca;
    // A CNAB 400 record names the portfolio by its code: the boleto of that
    // code, else the one boleto of the nosso número in the account. A CNAB
    // 240 record may give the FEBRABAN kind of portfolio instead of its code:
    // only the one boleto of the nosso número in the account.
    const long Carteira = std::strtol(T.Carteira().c_str(), nullptr, 10);
    // The range holds all boletos with this number; De equal to Ate means there is none.
    const auto [De, Ate] = PorNumero.equal_range(RR::ChaveNossoNumero(T.NossoNumero()));
    // True for exactly one candidate. The first test protects the second, since advancing from the
    // end of the map is undefined.
    const bool Unico = De != Ate && std::next(De) == Ate;
    const TBookmark* Achado = Unico ? &De->second : nullptr;
    // Reached with effect only when several boletos share the number in the 400 layout. If they
    // are in portfolios 17 and 18, a record naming "017" reads as 17 and takes the first. In the
    // 240 layout the title stays unmatched.
    for (auto It = De; It != Ate && !Achado && Boleto().LayoutRemessa == c400; ++It) {
      B.GotoBookmark(It->second);
      if (B.FieldByName("CODIGOCARTEIRA").AsInteger() == Carteira) Achado = &It->second;
    }
    if (Achado) {
      // The search may have left the cursor on another row. The status and open value tested
      // further down are also read from this position.
      B.GotoBookmark(*Achado);
      R.PkBoleto = B.FieldByName("PK").AsInteger();
      R.PkParcela = B.FieldByName("FK_PARCPAGARRECEBER").AsInteger();
      R.PkEntidade = B.FieldByName("FK_ENTIDADES").AsInteger();
      R.Parcela = TextoCobranca(B, "DOCUMENTOPARCELA");
      R.Cliente = TextoCobranca(B, "NOMECLIENTE");
      R.Aberto = B.FieldByName("VALOREMABERTOPARCELA").AsCurrency();
    }
    // Still 0 when nothing was matched. An empty range tells a number that does not exist from one
    // that is ambiguous.
    if (R.PkBoleto == 0) {
      R.Observacao = De == Ate ? "Boleto não encontrado." : "Nosso número de mais de um boleto da conta.";
    } else if (R.Situacao == static_cast<char>(RR::TSituacao::Liquidado)) {
      const int Status = B.FieldByName("STATUSPARCELA").AsInteger();
      // To be settled, the boleto must have an instalment in one of these two states with an open
      // value above zero.
      const bool Aberta = R.PkParcela != 0 && (Status == 1 || Status == 10) &&
                          B.FieldByName("VALOREMABERTOPARCELA").AsCurrency() > Currency();
      if (R.ValorPago <= Currency())
        R.Observacao = "Pagamento sem valor.";
      else if (!Aberta || !Liquidadas.insert(R.PkParcela).second)
        R.Observacao = "Parcela já liquidada.";
      else
        R.Liquida = true;
    }
    FRegistros.push_back(std::move(R));
  }
}

// The payment's settlement: its money on the account on the credit date.
void TCobrancaBoletos::GravaBaixa(const TRegistroRetorno& R, int& ProximaBaixa) {
  // BaixaDoPagamento works out the amounts and whether the instalment is fully paid, from the open
  // value and the values the bank reported.
  const RR::TBaixaPagamento Baixa =
      RR::BaixaDoPagamento(R.Aberto, R.ValorPago, R.Juros, R.Multa, R.Desconto, R.Abatimento);
  // Takes the next key of the block reserved by ConfirmaRetorno. The counter is passed by
  // reference, so the advance carries on to the following records.
  const int Pk = ProximaBaixa++;
  cdsBaixa.Append();
  const auto Campo = [this](const char* Nome) -> TField& { return cdsBaixa.FieldByName(Nome); };
  Campo("PK").SetAsInteger(Pk);
  Campo("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  Campo("FK_CONTACORRENTE").SetAsInteger(cdsDadosCarteira.FieldByName("FK_CONTACORRENTE").AsInteger());
  Campo("FK_USUARIO").SetAsInteger(KvAmbiente().iPkUsuario);
  Campo("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(TipoPagamentoBoleto);
  // Falls back to the occurrence's date when the bank gave no credit date.
  Campo("DATABAIXA").SetAsDateTime(R.DataCredito != 0 ? R.DataCredito : R.DataOcorrencia);
  Campo("OBSERVACAO").SetAsString("Retorno " + std::to_string(Boleto().NumeroArquivo) + " - " + R.NossoNumero);
  Campo("DESCRICAOHISTORICO").SetAsString("RECEBIMENTO DE BOLETO " + R.NossoNumero);
  Campo("PAGARRECEBER").SetAsString("R");
  Campo("VALORPAGOBAIXA").SetAsCurrency(R.ValorPago);
  Campo("SUPRIMEINSERTMVTOBANCO").SetAsString("N");
  cdsBaixa.Post();
  // The paid instalment is nested in the settlement just posted. It must be written before
  // GravaTarifa appends another settlement and moves the master to a new row.
  cdsParcelasPagas.Append();
  const auto Parcela = [this](const char* Nome) -> TField& { return cdsParcelasPagas.FieldByName(Nome); };
  Parcela("FK_PARCELAPAGARRECEBER").SetAsInteger(R.PkParcela);
  Parcela("FK_BAIXAPAGARRECEBER").SetAsInteger(Pk);
  // The link is left null, rather than 0, when the boleto has no entity.
  if (R.PkEntidade != 0) Parcela("FK_ENTIDADES").SetAsInteger(R.PkEntidade);
  Parcela("VALORBAIXA").SetAsCurrency(Baixa.ValorBaixa);
  Parcela("VALORPARCELA").SetAsCurrency(Baixa.ValorParcela);
  Parcela("VALORPARCELAPAGO").SetAsCurrency(Baixa.ValorParcela);
  Parcela("VALORDESCONTO").SetAsCurrency(R.Desconto);
  Parcela("VALORABATIMENTOS").SetAsCurrency(R.Abatimento);
  Parcela("VALORJUROS").SetAsCurrency(R.Juros);
  Parcela("VALORMORA").SetAsCurrency(R.Multa);
  Parcela("BAIXATOTAL").SetAsString(Baixa.BaixaTotal ? "S" : "N");
  cdsParcelasPagas.Post();
  // Writes into the return's record, which ConfirmaRetorno has appended and not yet posted.
  // Calling this method outside that interval would leave the settlement without its link.
  cdsRetornoTitulos.FieldByName("FK_BAIXAPAGARRECEBER").SetAsInteger(Pk);
  // The fee is tested with the same function used when the keys were counted, so exactly as many
  // are consumed as were reserved.
  if (TarifaComoDespesa(R)) GravaTarifa(R, ProximaBaixa++);
}

// A fee becomes an expense only if the payment settles an instalment and the portfolio has a
// history for fees. Otherwise it is kept only as VALORTARIFA in the return's record.
bool TCobrancaBoletos::TarifaComoDespesa(const TRegistroRetorno& R) {
  return R.Liquida && R.Tarifa > Currency() && !cdsDadosCarteira.FieldByName("FK_HISTORICOTARIFA").IsNull();
}

// The bank's fee of the payment as an expense of the account on the same date, under the portfolio's history.
void TCobrancaBoletos::GravaTarifa(const TRegistroRetorno& R, int Pk) {
  // A second row in cdsBaixa, with "P" where the payment has "R". No instalment is appended to it,
  // as the fee pays none.
  cdsBaixa.Append();
  const auto Campo = [this](const char* Nome) -> TField& { return cdsBaixa.FieldByName(Nome); };
  Campo("PK").SetAsInteger(Pk);
  Campo("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  Campo("FK_CONTACORRENTE").SetAsInteger(cdsDadosCarteira.FieldByName("FK_CONTACORRENTE").AsInteger());
  Campo("FK_USUARIO").SetAsInteger(KvAmbiente().iPkUsuario);
  Campo("FK_HISTORICOS").SetAsInteger(cdsDadosCarteira.FieldByName("FK_HISTORICOTARIFA").AsInteger());
  Campo("DATABAIXA").SetAsDateTime(R.DataCredito != 0 ? R.DataCredito : R.DataOcorrencia);
  Campo("OBSERVACAO").SetAsString("Retorno " + std::to_string(Boleto().NumeroArquivo) + " - " + R.NossoNumero);
  Campo("DESCRICAOHISTORICO").SetAsString("TARIFA DE COBRANÇA DO BOLETO " + R.NossoNumero);
  Campo("PAGARRECEBER").SetAsString("P");
  Campo("VALORPAGOBAIXA").SetAsCurrency(R.Tarifa);
  Campo("SUPRIMEINSERTMVTOBANCO").SetAsString("N");
  cdsBaixa.Post();
  // Set in the same unposted return record that already names the payment's settlement.
  cdsRetornoTitulos.FieldByName("FK_BAIXATARIFA").SetAsInteger(Pk);
}

// Saves the return, its records and the settlements in one go. It depends on the state left by a
// successful LeRetorno: FRegistros, the file's path and hash, and the open portfolio.
bool TCobrancaBoletos::ConfirmaRetorno() {
  // Reopening both datasets drops rows left by a failed confirmation, which could otherwise be
  // saved twice.
  cdsRetorno.Close();
  cdsRetorno.Abre();
  cdsBaixa.Close();
  cdsBaixa.Abre();
  const int Pk = LeGenerator("G_RETORNOBOLETOS");
  // The keys of the settlements, payments' and fees', read at once.
  int Baixas = 0;
  // One key per settled payment and one more for each fee recorded as an expense. Three payments,
  // two of them with such a fee, need 5.
  for (const TRegistroRetorno& R : FRegistros) Baixas += R.Liquida ? 1 + (TarifaComoDespesa(R) ? 1 : 0) : 0;
  // The value returned is used as the first of consecutive keys. Starting at 101, a payment with a
  // fee takes 101 and 102, and the next payment 103. The generator is not touched when nothing is
  // to be settled.
  int ProximaBaixa = Baixas > 0 ? LeGenerator("G_BaixaPagarReceber", Baixas) : 0;
  cdsRetorno.Append();
  const auto Campo = [this](const char* Nome) -> TField& { return cdsRetorno.FieldByName(Nome); };
  Campo("PK").SetAsInteger(Pk);
  Campo("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  Campo("FK_CONTACORRENTE").SetAsInteger(cdsDadosCarteira.FieldByName("FK_CONTACORRENTE").AsInteger());
  Campo("FK_USUARIO").SetAsInteger(KvAmbiente().iPkUsuario);
  Campo("CODIGOBANCO").SetAsInteger(cdsDadosCarteira.FieldByName("CODIGOBANCO").AsInteger());
  Campo("SEQUENCIA").SetAsInteger(Boleto().NumeroArquivo);
  // The same hash LeRetorno passes to its search for an imported file.
  Campo("HASHCONTEUDO").SetAsString(FHashRetorno);
  Campo("NOMEARQUIVO").SetAsString(std::filesystem::path(FArquivoRetorno).filename().string());
  Campo("DATA").SetAsDateTime(Boleto().Relogio());
  // A file without a date leaves the field null.
  if (Boleto().DataArquivo != 0) Campo("DATAARQUIVO").SetAsDateTime(Boleto().DataArquivo);
  // The content is stored as lines rejoined, without the blank ones, so its hash need not equal
  // HASHCONTEUDO.
  Campo("CONTEUDO").SetAsString(JuntaCobranca(LeArquivoRetorno(FArquivoRetorno), "\r\n"));
  cdsRetorno.Post();
  for (const TRegistroRetorno& R : FRegistros) {
    cdsRetornoTitulos.Append();
    const auto Registro = [this](const char* Nome) -> TField& { return cdsRetornoTitulos.FieldByName(Nome); };
    Registro("FK_RETORNOBOLETOS").SetAsInteger(Pk);
    // Unmatched titles are recorded too, with a null boleto and the reason in OBSERVACAO.
    if (R.PkBoleto != 0) Registro("FK_BOLETOS").SetAsInteger(R.PkBoleto);
    Registro("NOSSONUMERO").SetAsString(R.NossoNumero);
    Registro("SITUACAO").SetAsString(std::string(1, R.Situacao));
    Registro("CODIGOOCORRENCIA").SetAsString(R.Codigo.substr(0, 4));
    // Long descriptions and motives are cut to 120 and 400 before being stored.
    Registro("DESCRICAOOCORRENCIA").SetAsString(Utf8::Copia(R.Ocorrencia, 0, 120));
    Registro("MOTIVOS").SetAsString(Utf8::Copia(R.Motivos, 0, 400));
    if (R.DataOcorrencia != 0) Registro("DATAOCORRENCIA").SetAsDateTime(R.DataOcorrencia);
    if (R.DataCredito != 0) Registro("DATACREDITO").SetAsDateTime(R.DataCredito);
    Registro("VALORDOCUMENTO").SetAsCurrency(R.ValorDocumento);
    Registro("VALORPAGO").SetAsCurrency(R.ValorPago);
    Registro("VALORJUROS").SetAsCurrency(R.Juros);
    Registro("VALORMULTA").SetAsCurrency(R.Multa);
    Registro("VALORDESCONTO").SetAsCurrency(R.Desconto);
    Registro("VALORABATIMENTO").SetAsCurrency(R.Abatimento);
    Registro("VALORTARIFA").SetAsCurrency(R.Tarifa);
    Registro("OBSERVACAO").SetAsString(R.Observacao);
    // Has to run between Append and Post, because it fills the settlement links of the current
    // record.
    if (R.Liquida) GravaBaixa(R, ProximaBaixa);
    cdsRetornoTitulos.Post();
  }
  bool Gravou = false;
  try {
    // The settlements first: the records name them.
    Gravou = cdsBaixa.GravaComTransacao({&cdsRetorno});
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
    return false;
  }
  if (!Gravou) Mensagem("Erro na gravação do Retorno.", 1);
  return Gravou;
}

namespace {

std::string Dinheiro(Currency Valor) { return FormataNumero("#,##0.00", TValor::Decimal(TDecimal::DeCurrency(Valor))); }

// Texto cut or filled with blanks to Largura characters; at the right (numbers) or the left.
std::string Coluna(const std::string& Texto, size_t Largura, bool Direita = false) {
  // Cutting first keeps the subtraction below from going under zero, which for an unsigned size
  // would ask for a huge text. Width is counted in characters, so accented letters do not shift
  // the columns. Aligned right in 8, "12,50" gets three blanks before it.
  const std::string Cortado = Utf8::Copia(Texto, 0, Largura);
  const std::string Brancos(Largura - Utf8::Tamanho(Cortado), ' ');
  return Direita ? Brancos + Cortado : Cortado + Brancos;
}

// A date not given becomes ten blanks, the width of a printed one, so what follows stays aligned.
std::string Data(TDateTime D) { return D == 0 ? std::string(10, ' ') : FormatDateTime("dd/mm/yyyy", D); }

// The lines through the dispatcher under the report's standard header, titled Titulo.
void ImprimeLinhas(TComponent* Dono, const std::string& Titulo, const std::vector<std::string>& Linhas) {
  TKvRelatorio Relatorio(Dono);
  Relatorio.TituloCabecalho = Titulo;
  Relatorio.Relatorio132Colunas = true;
  // The routine holds Linhas by reference and runs through Imprime, so the lines must stay alive
  // until that call ends.
  Relatorio.RotinaImpressao = [&Linhas] {
    TKvPrinter& P = ObtemImpressora();
    // The first line moves down two, leaving a blank line under the header; the others move down
    // one.
    int Salto = 2;
    for (const std::string& L : Linhas) {
      P.ImprimeNaPosicao(static_cast<std::uint16_t>(P.LinhaAtual() + Salto), 0, false, L);
      Salto = 1;
    }
  };
  Relatorio.Imprime();
}

}  // namespace

void TCobrancaBoletos::ImprimeRemessa(TComponent* Dono) {
  // There is nothing to print until a GeraRemessa has been saved.
  if (FItensRemessa.empty()) return;
  // The widths 14, 16, 40, 12 and 14 add up to 96. The instruction follows after two blanks. The
  // rows below repeat these widths and must change together with them.
  std::vector<std::string> Linhas{Coluna("Nosso Número", 14) + Coluna("Documento", 16) + Coluna("Cliente", 40) +
                                      Coluna("Vencimento", 12) + Coluna("Valor", 14, true) + "  Instrução",
                                  std::string(122, '-')};
  Currency Total;
  for (const TItemRemessa& I : FItensRemessa) {
    Linhas.push_back(Coluna(I.NossoNumero, 14) + Coluna(I.Documento, 16) + Coluna(I.Cliente, 40) +
                     Coluna(Data(I.Vencimento), 12) + Coluna(Dinheiro(I.Valor), 14, true) + "  " + I.Instrucao);
    Total += I.Valor;
  }
  Linhas.push_back(std::string(122, '-'));
  // 82 is the sum of the four columns before Valor, which puts the total right beneath the values.
  Linhas.push_back(Coluna("Total: " + std::to_string(FItensRemessa.size()) + " título(s)", 82) +
                   Coluna(Dinheiro(Total), 14, true));
  ImprimeLinhas(Dono,
                "Remessa de Boletos - Banco " + TextoCobranca(cdsDadosCarteira, "CODIGOBANCO") + " - Carteira " +
                    TextoCobranca(cdsDadosCarteira, "CODIGO") + " - Sequência " + std::to_string(FSequencia) + " - " +
                    std::filesystem::path(FArquivoRemessa).filename().string(),
                Linhas);
}

void TCobrancaBoletos::ImprimeRetorno(TComponent* Dono) {
  // Prints what LeRetorno matched, so it does not depend on the return having been confirmed.
  if (FRegistros.empty()) return;
  std::vector<std::string> Linhas{Coluna("Nosso Número", 14) + Coluna("Parcela", 14) + Coluna("Cliente", 24) +
                                      Coluna("Ocorrência", 30) + Coluna("Valor Pago", 12, true) +
                                      Coluna("Juros", 10, true) + Coluna("Desconto", 10, true) +
                                      Coluna("Tarifa", 9, true) + "  Crédito",
                                  std::string(132, '-')};
  Currency Pago, Juros, Tarifas;
  int Baixas = 0;
  for (const TRegistroRetorno& R : FRegistros) {
    Linhas.push_back(Coluna(R.NossoNumero, 14) + Coluna(R.Parcela, 14) + Coluna(R.Cliente, 24) +
                     Coluna(R.Ocorrencia, 30) + Coluna(Dinheiro(R.ValorPago), 12, true) +
                     Coluna(Dinheiro(R.Juros), 10, true) + Coluna(Dinheiro(R.Desconto), 10, true) +
                     Coluna(Dinheiro(R.Tarifa), 9, true) + "  " + Data(R.DataCredito));
    // Motives and note go on lines of their own beneath the record, indented by the width of the
    // first column. The 14 blanks and at most 118 characters fill the 132 columns.
    for (const std::string& Nota : {R.Motivos, R.Observacao})
      if (!Nota.empty()) Linhas.push_back(std::string(14, ' ') + Utf8::Copia(Nota, 0, 118));
    Pago += R.ValorPago;
    Juros += R.Juros;
    Tarifas += R.Tarifa;
    // Counts the records marked by CasaRegistros as settling an instalment.
    Baixas += R.Liquida ? 1 : 0;
  }
  Linhas.push_back(std::string(132, '-'));
  // The text fills 82, the width of the four text columns. The ten blanks after the interest stand
  // for the discount column, which is not totalled, and keep the fees' total in its place.
  Linhas.push_back(Coluna("Total: " + std::to_string(FRegistros.size()) + " registro(s), " + std::to_string(Baixas) +
                              " parcela(s) baixada(s)",
                          82) +
                   Coluna(Dinheiro(Pago), 12, true) + Coluna(Dinheiro(Juros), 10, true) + std::string(10, ' ') +
                   Coluna(Dinheiro(Tarifas), 9, true));
  ImprimeLinhas(Dono,
                "Retorno de Boletos - Banco " + TextoCobranca(cdsDadosCarteira, "CODIGOBANCO") + " - Sequência " +
                    std::to_string(Boleto().NumeroArquivo) + " - " +
                    std::filesystem::path(FArquivoRetorno).filename().string(),
                Linhas);
}
