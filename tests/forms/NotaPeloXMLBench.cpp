// A batch of 100 NF-e files of 20 items each recorded by the XML dialog
// headless, from each file's confirmation to its save, with no dialog left
// to the user but "Grava"; beside it, as the baseline, the same files read
// by the NF-e component alone. Run by hand pinned to one core:
// taskset -c 2 build/tests/forms/bench_forms_nota_pelo_xml
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "forms/faturamento/GeraNFSaidaPeloXML.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Shared by the file writer, the dialog's loop and the step of Primeiro: the loop confirms once
// per file written, so the three have to keep the same count.
constexpr int ArquivosDoLoteBench = 100;
// Sets both the products registered and the items in each document. The document's totals and
// duplicates are literals for 20 items of 10.00, so a change here has to be carried into them.
constexpr int ItensDoArquivoBench = 20;

// Company 1 issuing to customer 10; operation 40; series 30; products
// 1 to 20 by barcode.
std::vector<std::string> CadastroPeloXMLBench() {
  // The two CNPJ values are, without punctuation, those of emit and dest in DocumentoPeloXMLBench;
  // a change on one side needs the same change on the other.
  std::vector<std::string> C = {
      "update EMPRESAS set CNPJ = '12.345.678/0001-95' where PK = 1",
      "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_TIPOCALCULOICMSDEFAULT) values (1, 1, 2)"
      " matching (FK_EMPRESAS)",
      "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, TAMANHONUMEROTITULO) values (1, 6)"
      " matching (FK_EMPRESA)",
      "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES)"
      " values (10, 10, 'CLIENTE', '11.222.333/0001-81', 'S', 1, 1)",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS)"
      " select 900, 10, 2, FK_ESTADOS from EMPRESAS where PK = 1",
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
      " values (60, 1, '5.102', 'S', 'S')",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
      " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
      " FK_NATUREZAZFM) values (40, 40, 'VENDA', 'S', 1, 1, 1, 'C', 60, 60, 60, 60, 60, 60, 60)",
      "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
      " values (1, 1, 'NOTA', 1, 1)",
      "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
      " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM)"
      " values (5, 1, 'UN', 'Unidade', 'N')"};
  // Product N carries the code and barcode that the document's item N states: N = 7 gives P-7 and
  // 7890000000007 in both. The unit 5 it points to has to be inserted before this loop.
  for (int N = 1; N <= ItensDoArquivoBench; ++N) {
    const std::string Pk = std::to_string(N);
    C.push_back("insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS,"
                " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (" + Pk + ", 'P-" + Pk + "', 'PRODUTO', 'S', 1, 1, 5, 5)");
    C.push_back("insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO, CODIGOBARRA) values (" + Pk +
                ", " + Pk + ", 'P-" + Pk + "', 'PRODUTO', 'S', " + std::to_string(7890000000000LL + N) + ")");
  }
  return C;
}

// The company's authorised document of that number: 20 items, two duplicates.
std::string DocumentoPeloXMLBench(int Numero) {
  // Pads with zeros on the left: Zeros(7, 9) gives 000000007. Valor may not have more digits than
  // Digitos, as the unsigned subtraction would wrap round to a huge length.
  const auto Zeros = [](int Valor, size_t Digitos) {
    const std::string T = std::to_string(Valor);
    return std::string(Digitos - T.size(), '0') + T;
  };
  // The prefix has 25 digits and the rest 9 + 1 + 8 + 1, which makes the key's 44. Its 2406, 55
  // and 001 repeat the document's month, model and series, and the number, present twice, makes
  // each key of a run different.
  const std::string Chave = "3524061234567800019555001" + Zeros(Numero, 9) + "1" + Zeros(Numero, 8) + "3";
  std::string Itens;
  // The amounts follow from each other: 2 x 5.00 = 10.00, ICMS at 18 % 1.80, PIS at 1.65 % 0.165
  // rounded to 0.17, COFINS at 7.6 % 0.76.
  for (int N = 1; N <= ItensDoArquivoBench; ++N)
    Itens += "<det nItem=\"" + std::to_string(N) + "\"><prod><cProd>P-" + std::to_string(N) + "</cProd><cEAN>" +
             std::to_string(7890000000000LL + N) +
             "</cEAN><xProd>PRODUTO</xProd><NCM>73181500</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom>"
             "<vUnCom>5.00</vUnCom><vProd>10.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib>"
             "<qTrib>2.0000</qTrib><vUnTrib>5.00</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMS00><orig>0"
             "</orig><CST>00</CST><modBC>3</modBC><vBC>10.00</vBC><pICMS>18.00</pICMS><vICMS>1.80</vICMS></ICMS00>"
             "</ICMS><PIS><PISAliq><CST>01</CST><vBC>10.00</vBC><pPIS>1.65</pPIS><vPIS>0.17</vPIS></PISAliq></PIS>"
             "<COFINS><COFINSAliq><CST>01</CST><vBC>10.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>0.76</vCOFINS>"
             "</COFINSAliq></COFINS></imposto></det>";
  // The totals sum the 20 items: 20 x 10.00 = 200.00 and 20 x 1.80 = 36.00, with two duplicates of
  // 100.00 covering the whole. Adding 10000 to the number keeps the protocol at 15 digits: invoice
  // 7 ends in 10007.
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                     "versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe") +
         Chave + "\"><ide><cUF>35</cUF><natOp>Venda</natOp><mod>55</mod><serie>1</serie><nNF>" +
         std::to_string(Numero) +
         "</nNF><dhEmi>2024-06-03T10:15:00-03:00</dhEmi><tpNF>1</tpNF><tpEmis>1</tpEmis><tpAmb>2</tpAmb></ide><emit>"
         "<CNPJ>12345678000195</CNPJ><xNome>Empresa</xNome><CRT>3</CRT></emit><dest><CNPJ>11222333000181</CNPJ>"
         "<xNome>CLIENTE</xNome><enderDest><xLgr>Rua</xLgr><nro>1</nro><xBairro>Centro</xBairro><cMun>3550308</cMun>"
         "<xMun>Sao Paulo</xMun><UF>SP</UF><CEP>1430001</CEP><cPais>1058</cPais></enderDest></dest>" +
         Itens +
         "<total><ICMSTot><vBC>200.00</vBC><vICMS>36.00</vICMS><vProd>200.00</vProd><vNF>200.00</vNF></ICMSTot>"
         "</total><transp><modFrete>9</modFrete></transp><cobr><dup><nDup>001</nDup><dVenc>2024-07-03</dVenc>"
         "<vDup>100.00</vDup></dup><dup><nDup>002</nDup><dVenc>2024-08-03</dVenc><vDup>100.00</vDup></dup></cobr>"
         "</infNFe></NFe><protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chNFe>" + Chave +
         "</chNFe><dhRecbto>2024-06-03T10:20:30-03:00</dhRecbto><nProt>1352400000" + std::to_string(10000 + Numero) +
         "</nProt><cStat>100</cStat></infProt></protNFe></nfeProc>";
}

// The batch's files of one round, numbered from Primeiro.
std::vector<std::string> GravaLotePeloXMLBench(const std::filesystem::path& Pasta, int Primeiro) {
  std::vector<std::string> Arquivos;
  for (int N = 0; N < ArquivosDoLoteBench; ++N) {
    const std::filesystem::path Caminho = Pasta / (std::to_string(Primeiro + N) + ".xml");
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before its path is handed on.
    std::ofstream(Caminho, std::ios::binary) << DocumentoPeloXMLBench(Primeiro + N);
    Arquivos.push_back(Caminho.string());
  }
  return Arquivos;
}

std::filesystem::path PastaPeloXMLBench() {
  // The process id keeps two runs at the same time out of each other's files. Both benchmarks of
  // one process get the same folder, and each removes it when it ends.
  const std::filesystem::path Pasta =
      std::filesystem::temp_directory_path() / ("bench-pelo-xml-" + std::to_string(::getpid()));
  std::filesystem::create_directories(Pasta);
  return Pasta;
}

// Each round a new batch of 100 files (the dialog opened once per round):
// each confirmed with operation 40, then "Grava"; the batch ends on the
// last file.
void BM_NotaPeloXMLLote(benchmark::State& Estado) {
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  Sessao.Executa(CadastroPeloXMLBench());
  // Comes after the registrations, which have just written the CONFIGURACAOLOJA row.
  RecarregaConfiguracaoLoja();
  // 30 is the PK given to the series in CadastroPeloXMLBench, not its code, which is 1.
  GravaIniCliente("Client", "SerieNota", "30");
  GravaIniCliente("Client", "TabelaPreco", "0");
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  const std::filesystem::path Pasta = PastaPeloXMLBench();
  // Both run on across the rounds: the session is kept, so round 1 records invoices 1 to 100 and
  // round 2 goes on with 101 to 200 instead of repeating numbers already recorded.
  int Primeiro = 1, Gravadas = 0;
  std::string Falha;
  // Runs while GeraNFSaidaPelosXML has its dialog open, and drives the whole batch in that one
  // opening. It captures by reference, so the counters and Falha are read after the call returns.
  // A form of another type ends the run with std::bad_cast.
  const auto Lote = [&](TCustomForm& Form) {
    auto& F = dynamic_cast<TGeraNFSaidaPeloXML&>(Form);
    for (int N = 0; N < ArquivosDoLoteBench; ++N) {
      // The operation is typed for the first file only; the later confirmations rely on the dialog
      // still holding it.
      if (N == 0) {
        TDriverSemJanela::Clica(*F.DbLCBOpNotaFiscal->Edit());
        TDriverSemJanela::Digita("40");
        TDriverSemJanela::Pressiona(Teclas::VK_TAB);
      }
      TDriverSemJanela::Clica(*F.BtnConfirma);
      TDriverSemJanela::Clica(*F.BtnGrava);
      // A key of 0 after "Grava" means no invoice was recorded. The texts shown so far are kept
      // for the exception, and the dialog is closed so that the call that opened it can return. A
      // stop at the fifth file of round 1 leaves Gravadas at 4.
      if (F.PkNotaGerada == 0) {
        for (const std::string& T : Roteiro.Textos()) Falha += T + "; ";
        F.Close();
        return;
      }
      ++Gravadas;
    }
  };
  for (auto _ : Estado) {
    // Writing the 100 files and arming the handler stay out of the measured time; only the
    // dialog's work is counted.
    Estado.PauseTiming();
    const std::vector<std::string> Arquivos = GravaLotePeloXMLBench(Pasta, Primeiro);
    Janelas.QuandoAbrir(Lote);
    Primeiro += ArquivosDoLoteBench;
    Estado.ResumeTiming();
    // A batch cut short throws, so no time is reported for a round that recorded fewer invoices
    // than the others.
    if (!GeraNFSaidaPelosXML(nullptr, Arquivos))
      throw std::runtime_error("lote interrompido após " + std::to_string(Gravadas) + " notas: " + Falha);
  }
  std::filesystem::remove_all(Pasta);
  // Two complete rounds give 200 items, which makes the reported rate invoices per second.
  Estado.SetItemsProcessed(Gravadas);
}
// The fixed count stops the library from choosing the number of rounds itself, each of which adds
// 100 invoices to the same database.
BENCHMARK(BM_NotaPeloXMLLote)->Unit(benchmark::kSecond)->Iterations(2);

// The baseline: the same batch read by the NF-e component, file by file.
void BM_NotaPeloXMLLote_Base(benchmark::State& Estado) {
  const std::filesystem::path Pasta = PastaPeloXMLBench();
  // Written once, outside the timed loop: reading leaves the files as they are, so both rounds can
  // use the same batch and no pause is needed.
  const std::vector<std::string> Arquivos = GravaLotePeloXMLBench(Pasta, 1);
  TVEZuNFe NFe;
  size_t Lidas = 0;
  for (auto _ : Estado) {
    for (const std::string& A : Arquivos) {
      // Emptied before each file so that Quantidade counts the current file's notes alone;
      // otherwise Lidas would add the earlier ones again.
      NFe.Notas().Limpa();
      NFe.Notas().CarregaArquivoNFe(A);
      Lidas += NFe.Notas().Quantidade();
    }
  }
  std::filesystem::remove_all(Pasta);
  Estado.SetItemsProcessed(static_cast<int64_t>(Lidas));
}
// Reported in milliseconds while the batch above is in seconds, so convert before comparing times;
// the items per second compare directly.
BENCHMARK(BM_NotaPeloXMLLote_Base)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
// Defines main, so it has to stay outside the unnamed namespace.
BENCHMARK_MAIN();
