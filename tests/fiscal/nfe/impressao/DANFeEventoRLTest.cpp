// The NF-e event printout: bands and texts by event type, events paired with
// the loaded notes, and the PDF read back.
#include "fiscal/nfe/impressao/DANFeEventoRLRetrato.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/nfe/EventoNFe.h"
#include "tests/fiscal/nfe/impressao/ImpressaoNFe.h"
#include "tests/platform/report/FilaFalsa.h"

namespace {

// Adds event building to the printing fixture. Events go into the component's own batch, from
// which EmiteEvento prints them, so tests that build a form directly and tests that print share
// the same setup.
class EventoRL : public ImpressaoNFe {
protected:
  // Creates an event that already looks answered, with status 135, protocol and registration time.
  // The reference points into the batch and must not be used after the batch is cleared.
  TInfEventoCollectionItem& NovoEvento(TdfTpEvento Tipo, const std::string& Chave) {
    TInfEventoCollectionItem& E = Componente.LoteEventos().Evento.CriaItemNFe();
    E.infEvento.chNFe = Chave;
    E.infEvento.tpAmb = taHomologacao;
    E.infEvento.dhEvento = EncodeDate(2024, 3, 20) + EncodeTime(9, 15, 0, 0);
    E.infEvento.tpEvento = Tipo;
    E.infEvento.nSeqEvento = 1;
    E.infEvento.versaoEvento = "1.00";
    E.RetInfEvento.cStat = 135;
    E.RetInfEvento.xMotivo = "Evento registrado e vinculado a NF-e";
    E.RetInfEvento.nProt = "135240000000099";
    E.RetInfEvento.dhRegEvento = EncodeDate(2024, 3, 20) + EncodeTime(9, 16, 30, 0);
    return E;
  }
  // The note's Id starts with the letters NFe; the event's chNFe holds only the 44 digits, and
  // pairing depends on the two being equal.
  static std::string Chave(const NotaFiscal& Nota) { return SomenteDigitos(Nota.NFe.infNFe.Id); }
};

// The colon and the semicolons matter: the printout breaks the line after "com:" and turns each
// semicolon into a line break. The blank after a semicolon survives, which is why the expected
// text has " II" and " III" with a leading space.
const std::string CondicoesDeUso =
    "A Carta de Correcao e disciplinada pelo Convenio S/N e pode ser utilizada desde que o erro nao "
    "esteja relacionado com: I - as variaveis que determinam o valor do imposto; II - a correcao de "
    "dados cadastrais; III - a data de emissao ou de saida.";

}  // namespace

TEST_F(EventoRL, BandasETextosPorTipoDeEvento) {
  const NotaFiscal& Nota = CarregaNota(40);
  // One row per event type with the title, the bands that must show and the texts they must hold.
  // An empty Detalhe leaves the event's detail as created.
  const struct {
    const char* Caso;
    TdfTpEvento Tipo;
    bool ComNota;
    std::function<void(TDetEvento&)> Detalhe;
    const char* Titulo;
    bool Justificativa, CondUso, Correcao, RotuloCorrecao;
    const char* RotuloCondUso;
    std::string TextoJustificativa, TextoCondUso, TextoCorrecao;
  } Casos[] = {
      {"carta de correção", evCCe, true,
       [](TDetEvento& D) {
         D.xCondUso = CondicoesDeUso;
         // No blank follows this semicolon, so the second line starts right at "leia-se".
         D.xCorrecao = "Onde se le RUA A;leia-se RUA B";
       },
       "CARTA DE CORREÇÃO ELETRÔNICA", false, true, true, true, "CONDIÇÕES DE USO", "",
       "A Carta de Correcao e disciplinada pelo Convenio S/N e pode ser utilizada desde que o erro nao "
       "esteja relacionado com:\r\nI - as variaveis que determinam o valor do imposto\r\n II - a correcao "
       "de dados cadastrais\r\n III - a data de emissao ou de saida.",
       "Onde se le RUA A\r\nleia-se RUA B"},
      {"cancelamento sem nota", evCancelamento, false, [](TDetEvento& D) { D.xJust = "Erro de digitacao"; },
       "CANCELAMENTO DE NF-E", true, false, false, true, "CONDIÇÕES DE USO", "Erro de digitacao", "", ""},
      {"confirmação", evManifDestConfirmacao, true, {}, "CONFIRMAÇÃO DA OPERAÇÃO", true, false, false, true,
       "CONDIÇÕES DE USO", "", "", ""},
      {"ciência", evManifDestCiencia, true, {}, "CIÊNCIA DA EMISSÃO/OPERAÇÃO", true, false, false, true,
       "CONDIÇÕES DE USO", "", "", ""},
      {"desconhecimento", evManifDestDesconhecimento, true, {}, "DESCONHECIMENTO DA OPERAÇÃO", true, false,
       false, true, "CONDIÇÕES DE USO", "", "", ""},
      {"operação não realizada", evManifDestOperNaoRealizada, true,
       [](TDetEvento& D) { D.xJust = "Mercadoria devolvida"; }, "OPERAÇÃO NÃO REALIZADA", true, false,
       false, true, "CONDIÇÕES DE USO", "Mercadoria devolvida", "", ""},
      {"EPEC", evEPECNFe, true,
       [](TDetEvento& D) {
         // EPEC has no conditions of use: that band is reused, under the heading "DESCRIÇÃO", for
         // the recipient and the amounts. Values come out in Brazilian format, so 1234567.89
         // becomes 1.234.567,89 and 0 becomes 0,00.
         D.dest.CNPJCPF = "11444777000161";
         D.vNF = Currency::DeTexto("1234567.89");
         D.vICMS = Currency::DeTexto("12.5");
         D.vST = Currency::DeTexto("0");
       },
       "EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA - EPEC", false, true, false, false, "DESCRIÇÃO", "",
       "Destinatário    : 11444777000161\r\nValor da Nota   : 1.234.567,89\r\nValor do ICMS   : 12,50\r\n"
       "Valor do ICMS ST: 0,00",
       ""},
      {"cancelamento por substituição", evCancelamentoPorSubstituicao, true,
       [](TDetEvento& D) {
         // The reason and the referenced key share the justification band, the key on a line of
         // its own.
         D.xJust = "Substituida";
         D.chNFeRef = "35240312345678000195550010000000411123456780";
       },
       "CANCELAMENTO DE NF-E POR SUBSTITUIÇÃO", true, true, true, true, "CONDIÇÕES DE USO",
       "Substituida\r\n35240312345678000195550010000000411123456780", "", ""},
      {"tipo sem leiaute próprio", evComprEntregaNFe, true, {}, "NOME DO EVENTO", true, true, true, true,
       "CONDIÇÕES DE USO", "", "", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Leaves the batch with only this row's event. It also ends the previous row's reference,
    // which is not used again.
    Componente.LoteEventos().Evento.Limpa();
    TInfEventoCollectionItem& Evento = NovoEvento(C.Tipo, Chave(Nota));
    if (C.Detalhe) C.Detalhe(Evento.infEvento.detEvento);
    // A null note stands for an event whose note is not loaded. The form then hides the issuer and
    // recipient bands and prints the rest from the event.
    TfrlDANFeEventoRLRetrato Form(DANFE, {&Evento, C.ComNota ? &Nota.NFe : nullptr});
    // Must run before the checks, since it is the step that prepares the report's bands and labels
    // for this event.
    Form.RLEvento.Prepara();
    EXPECT_EQ(Form.Rotulo("rllTitulo").Texto, C.Titulo);
    EXPECT_EQ(Form.Rotulo("rllNomeEvento").Texto, C.Titulo);
    // Visibility is checked apart from the text: a band may show with nothing in it, as the last
    // two rows of the table expect.
    EXPECT_EQ(Form.Banda("rlbJustificativa").Visivel, C.Justificativa);
    EXPECT_EQ(Form.Banda("rlbCondUso").Visivel, C.CondUso);
    EXPECT_EQ(Form.Banda("rlbCorrecao").Visivel, C.Correcao);
    EXPECT_EQ(Form.Rotulo("RLLabel6").Visivel, C.RotuloCorrecao);
    EXPECT_EQ(Form.Banda("rlbEmitente").Visivel, C.ComNota);
    EXPECT_EQ(Form.Banda("rlbDestinatario").Visivel, C.ComNota);
    EXPECT_EQ(Form.Rotulo("RLLabel21").Texto, C.RotuloCondUso);
    EXPECT_EQ(Form.Rotulo("rlmJustificativa").Texto, C.TextoJustificativa);
    EXPECT_EQ(Form.Rotulo("rlmCondUso").Texto, C.TextoCondUso);
    EXPECT_EQ(Form.Rotulo("rlmCorrecao").Texto, C.TextoCorrecao);
  }
}

TEST_F(EventoRL, DadosDoEventoDaNotaERodape) {
  // The address complement is added to check that it is joined to the street and number: "RUA DAS
  // FLORES, 100 SALA 2".
  const NotaFiscal& Nota = CarregaNota(40, [](TNFe& N) { N.emit.enderEmit.xCpl = "SALA 2"; });
  TInfEventoCollectionItem& Evento = NovoEvento(evCancelamento, Chave(Nota));
  DANFE.Sistema.clear();
  DANFE.Usuario = "MARIA";
  DANFE.Logo = LogoPng;
  DANFE.Fonte.Negrito = true;
  TfrlDANFeEventoRLRetrato Form(DANFE, {&Evento, &Nota.NFe});
  Form.RLEvento.Prepara();
  // Model, series, number and month of issue are all encoded in the key: after the two state
  // digits come year and month, so 2403 prints as 03/24.
  const std::pair<const char*, std::string> Esperados[] = {
      {"rllModeloNF", "55"},
      {"rllSerieNF", "001"},
      {"rllNumNF", "000.000.040"},
      {"rllMesAnoEmissaoNF", Chave(Nota).substr(4, 2) + "/" + Chave(Nota).substr(2, 2)},
      {"rllChaveNFe", FormataChaveAcessoEspacada(Chave(Nota))},
      {"rllOrgao", "35"},
      {"rllAmbiente", "HOMOLOGAÇÃO - SEM VALOR FISCAL"},
      {"rllDataHoraEvento", "20/03/2024 09:15:00"},
      {"rllEvento", "110111"},
      {"rllDescrEvento", Evento.infEvento.DescreveTipoEventoNFe()},
      {"rllSeqEvento", "1"},
      {"rllVersaoEvento", "1.00"},
      {"rllStatusEvento", "135 - Evento registrado e vinculado a NF-e"},
      {"rllProtocoloEvento", "135240000000099"},
      {"rllDataHoraRegistro", "20/03/2024 09:16:30"},
      {"rllEmitNome", "EMPRESA EMITENTE LTDA"},
      {"rllEmitCNPJ", "12.345.678/0001-95"},
      {"rllEmitEndereco", "RUA DAS FLORES, 100 SALA 2"},
      {"rllEmitCEP", "01001-000"},
      {"rllEmitFone", "(11)3333-4444"},
      {"rllDestEndereco", "AVENIDA ATLANTICA, S/N"},
      {"rllDestCidade", "RIO DE JANEIRO"},
      {"rllDestIE", "12345678"},
  };
  for (const auto& [Nome, Texto] : Esperados) EXPECT_EQ(Form.Rotulo(Nome).Texto, Texto) << Nome;
  // The logo pushes the title right and narrows it by the same 80 units: 88 + 650 and 8 + 730 both
  // end at 738.
  EXPECT_EQ(Form.Rotulo("rllTitulo").Esquerda, 88);
  EXPECT_EQ(Form.Rotulo("rllTitulo").Largura, 650);
  EXPECT_FALSE(Form.Rotulo("rllSistema").Visivel);
  EXPECT_TRUE(Form.Rotulo("rllUsuario").Visivel);
  // A result of 0 from rfind with position 0 means the text starts with this label. The print time
  // follows and changes on each run, so only the start and the end are compared.
  EXPECT_EQ(Form.Rotulo("rllUsuario").Texto.rfind("DATA / HORA DA IMPRESSÃO: ", 0), 0u);
  EXPECT_EQ(Form.Rotulo("rllUsuario").Texto.substr(Form.Rotulo("rllUsuario").Texto.size() - 8), " - MARIA");
  EXPECT_EQ(Form.Rotulo("rllStatusEvento").Fonte.Nome, "Times New Roman");
  EXPECT_TRUE(Form.Rotulo("rllStatusEvento").Fonte.Negrito);

  DANFE.Logo.clear();
  DANFE.Usuario.clear();
  DANFE.Sistema = "Sistema X";
  // Assigning a whole new font also drops the bold set earlier, which the last check relies on.
  DANFE.Fonte = {.Nome = nfCourierNew};
  // A new form is built after the settings change; the null note shows that the title and footer
  // do not depend on one.
  TfrlDANFeEventoRLRetrato SemLogo(DANFE, {&Evento, nullptr});
  SemLogo.RLEvento.Prepara();
  EXPECT_EQ(SemLogo.Rotulo("rllTitulo").Esquerda, 8);
  EXPECT_EQ(SemLogo.Rotulo("rllTitulo").Largura, 730);
  EXPECT_FALSE(SemLogo.Rotulo("rllUsuario").Visivel);
  EXPECT_EQ(SemLogo.Rotulo("rllSistema").Texto, "Sistema X");
  EXPECT_EQ(SemLogo.Rotulo("rllStatusEvento").Fonte.Nome, "Courier New");
  EXPECT_EQ(SemLogo.Rotulo("rllStatusEvento").Fonte.Tamanho, 11);
  EXPECT_FALSE(SemLogo.Rotulo("rllStatusEvento").Fonte.Negrito);
}

TEST_F(EventoRL, CartaDeCorrecaoEmPdf) {
  const NotaFiscal& Nota = CarregaNota(40);
  TInfEventoCollectionItem& Evento = NovoEvento(evCCe, Chave(Nota));
  Evento.infEvento.detEvento.xCondUso = CondicoesDeUso;
  Evento.infEvento.detEvento.xCorrecao = "Onde se le RUA A;leia-se RUA B";
  // No printer name and a PDF path: the output goes to the file.
  DANFE.ConfiguraSaida("", Arquivo("cce.pdf"), 1);
  DANFE.EmiteEvento();
  EXPECT_EQ(DANFE.ArquivoPDF(), Arquivo("cce.pdf"));
  const auto Info = InfoPdf(Arquivo("cce.pdf"));
  EXPECT_EQ(Campo(Info, "Title"), "Evento - Nota fiscal nº 000.000.040");
  EXPECT_EQ(Campo(Info, "Keywords"),
            "Número:000.000.040; Data de emissão: 15/03/2024; Destinatário: CLIENTE & CIA LTDA; "
            "CNPJ: 11444777000161; Valor total: 125,00");
  EXPECT_EQ(Campo(Info, "Pages"), "2");  // the correction starts a page
  // The list has a single entry although there are two pages, so the key's barcode is printed
  // once.
  EXPECT_EQ(LeCodigos(Arquivo("cce.pdf")), std::vector<std::string>{"CODE-128:" + Chave(Nota)});

  const auto Lidas = Palavras(Arquivo("cce.pdf"));
  const TPalavra& Com = Procura(Lidas, "com:");
  const TPalavra& Inciso = Procura(Lidas, "I");
  EXPECT_EQ(Com.Pagina, 1);
  // Y grows down the page. A word starting below the bottom of another is on a later line; half a
  // unit is allowed for touching boxes.
  EXPECT_GT(Inciso.Y0, Com.Y1 - 0.5);  // "I - ..." on the next line
  EXPECT_LT(Inciso.X0, Com.X0);
  const TPalavra& Onde = Procura(Lidas, "Onde");
  const TPalavra& Leia = Procura(Lidas, "leia-se");
  EXPECT_EQ(Onde.Pagina, 2);
  EXPECT_GT(Leia.Y0, Onde.Y1 - 0.5);
  // Only the first page is read, so these headings and names must come before the correction's
  // page.
  const std::string Primeira = TextoPdf(Arquivo("cce.pdf"), 1);
  for (const char* Texto : {"CARTA DE CORREÇÃO ELETRÔNICA", "CONDIÇÕES DE USO", "CORREÇÃO",
                            "Não possui valor fiscal. Simples representação do evento indicado abaixo.",
                            "EMPRESA EMITENTE LTDA", "CLIENTE & CIA LTDA"})
    EXPECT_NE(Primeira.find(Texto), std::string::npos) << Texto;
}

TEST_F(EventoRL, EventosComAsNotasDaChaveNumSoPdf) {
  CarregaNota(40);
  CarregaNota(41, [](TNFe& N) { N.dest.xNome = "OUTRO CLIENTE SA"; });
  // Both references are taken after the second note is loaded, from the component's list.
  const NotaFiscal& A = Componente.Notas().PegaItemNFe(0);
  const NotaFiscal& B = Componente.Notas().PegaItemNFe(1);
  // The events are added in another order than the notes, and the middle one has no note at all,
  // so pairing by position instead of by key would put the wrong names on the pages.
  NovoEvento(evManifDestCiencia, Chave(B));
  NovoEvento(evCancelamento, "35240311111111000191550010000009991000000990");
  NovoEvento(evCancelamento, Chave(A));

  DANFE.ConfiguraSaida("", Arquivo("eventos.pdf"), 1);
  DANFE.EmiteEvento();
  EXPECT_EQ(Campo(InfoPdf(Arquivo("eventos.pdf")), "Pages"), "3");
  // The path is listed once per event, separated by CRLF, even though the three events share one
  // file.
  EXPECT_EQ(DANFE.ArquivoPDF(), Arquivo("eventos.pdf") + "\r\n" + Arquivo("eventos.pdf") + "\r\n" +
                                    Arquivo("eventos.pdf"));
  // The document title comes from the first event printed, whose note is number 41, and not from
  // the first note loaded.
  EXPECT_EQ(Campo(InfoPdf(Arquivo("eventos.pdf")), "Title"), "Evento - Nota fiscal nº 000.000.041");
  const std::string Paginas[] = {TextoPdf(Arquivo("eventos.pdf"), 1), TextoPdf(Arquivo("eventos.pdf"), 2),
                                 TextoPdf(Arquivo("eventos.pdf"), 3)};
  EXPECT_NE(Paginas[0].find("OUTRO CLIENTE SA"), std::string::npos);
  EXPECT_NE(Paginas[0].find("CIÊNCIA DA EMISSÃO/OPERAÇÃO"), std::string::npos);
  // Without a note the page has no issuer band, but the number can still be printed because it is
  // part of the key: 000000999 becomes 000.000.999.
  EXPECT_EQ(Paginas[1].find("EMITENTE"), std::string::npos);
  EXPECT_NE(Paginas[1].find("000.000.999"), std::string::npos);
  EXPECT_NE(Paginas[2].find("CLIENTE & CIA LTDA"), std::string::npos);
  EXPECT_EQ(Paginas[2].find("OUTRO CLIENTE SA"), std::string::npos);

  // To a stream with a note: its event only.
  std::ostringstream Fluxo;
  DANFE.ImprimirEVENTOPDF(&Fluxo, &A.NFe);
  // The stream is saved to a file because the helpers that read PDFs take a path. Binary mode
  // keeps its bytes unchanged.
  std::ofstream(Arquivo("fluxo.pdf"), std::ios::binary) << Fluxo.str();
  EXPECT_EQ(Campo(InfoPdf(Arquivo("fluxo.pdf")), "Pages"), "1");
  EXPECT_NE(TextoPdf(Arquivo("fluxo.pdf")).find("CANCELAMENTO DE NF-E"), std::string::npos);

  // On paper: a job per event.
  TFilaFalsa Fila;
  // Points CUPS at the fake queue; this has to happen before printing, or the jobs would go to the
  // machine's own server.
  UsaServidor(Fila.Porta());
  DANFE.ConfiguraSaida("Laser", "", 1);
  DANFE.EmiteEvento();
  // Passing null returns CUPS to its default server. The setting outlives the test, and the fake
  // queue does not.
  cupsSetServer(nullptr);
  int Criados = 0;
  // Printing takes several kinds of request, so only those with operation 0x0005 are counted, each
  // comparison adding 1 or 0.
  for (const auto& P : Fila.Pedidos()) Criados += P.Operacao == 0x0005;
  EXPECT_EQ(Criados, 3);
}
