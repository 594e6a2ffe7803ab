/*
 * Lays out one service note on an A4 page made of drawn boxes, with the positions fixed in code.
 * The constructor runs the Monta methods in turn; each adds its bands to the report held by the
 * base class and fills them from the note and the print settings. The item rows are the exception:
 * their callback reads the note's item list while the report prints, so the note must outlive the
 * report. The line-break marker is static, shared by the reports of this layout, and must be set
 * before construction, because the additional information is composed there.
 */
#include "nfse/impressao/DANFSeRLISSnet.h"

#include "fiscal/core/Formatacao.h"
#include "fiscal/impressao/DFeReportFortes.h"
#include "fiscal/impressao/DesenhoDFe.h"
#include "nfse/core/VEZuNFSeXDANFSeClass.h"

namespace NFSe {

namespace {

using namespace DesenhoDFe;
using namespace TextosDANFSe;
using namespace MedidasDANFSe;

// The full-width boxes end here, so a new field has to stop short of it, as the right-hand heading
// column does at 629 + 112 = 741.
constexpr double LarguraISSnet = 745;  // the A4 width inside margins of 6 mm

// Currency: "R$ " ahead of the money mask.
std::string Moeda(double Numero) { return "R$ " + Dinheiro(Numero); }

// The first three parts of the heading split at ";".
std::vector<std::string> LinhasPrefeitura(const std::string& Prefeitura) {
  // The result has three entries whatever the input: "A;B;C;D" gives A, B and C and drops D, while
  // "A" gives A and two empty strings.
  std::vector<std::string> Partes;
  size_t Inicio = 0;
  while (Partes.size() < 3) {
    const size_t Fim = Prefeitura.find(';', Inicio);
    // A part with no ";" after it runs to the end of the text. After a trailing ";" Inicio equals
    // the length, which substr accepts and answers with an empty string.
    Partes.push_back(Prefeitura.substr(Inicio, Fim == std::string::npos ? std::string::npos : Fim - Inicio));
    if (Fim == std::string::npos) break;
    Inicio = Fim + 1;
  }
  // Pads a short heading with empty strings, so that MontaCabecalho can index entries 0 to 2
  // unchecked.
  Partes.resize(3);
  return Partes;
}

}  // namespace

// Margins are set before the bands are added. The Monta calls follow the reading order of the
// page, so a new section belongs at its place in this sequence.
TfrlXDANFSeRLISSnet::TfrlXDANFSeRLISSnet(const TNFSe& NFSe, const TVEZuNFSeXDANFSeClass& DANFSe)
    : TfrlXDANFSeRL(NFSe, DANFSe) {
  RLNFSe.Titulo = "NFS-e: " + FNFSe.Numero;
  TDFeReportFortes::ConfiguraMargens(RLNFSe, FDANFSe);
  MontaCabecalho();
  MontaPrestador();
  MontaDadosNota();
  MontaTomador();
  MontaServicos();
  MontaValores();
  MontaRodape();
}

// Three areas side by side: logo and city heading up to 505, the document series from 505 to 625,
// and the number from there to the right edge. The number is printed as the note holds it, without
// padding.
void TfrlXDANFSeRLISSnet::MontaCabecalho() {
  Rel::TBanda& B = RLNFSe.AdicionaBanda(Rel::TTipoBanda::CabecalhoPagina, "rlbCabecalho", 78);
  Caixa(B, 0, 0, LarguraISSnet, 76);
  Rel::TImagem& Logo = B.Adiciona<Rel::TImagem>("rliLogo", 4, 4, 110, 68);
  Logo.Centralizada = true;
  Logo.Escalonada = true;
  TDFeReportFortes::CarregaLogo(Logo, FDANFSe.Logo);
  const std::vector<std::string> Linhas = LinhasPrefeitura(FDANFSe.Prefeitura);
  // The lines sit at 6, 26 and 46. The first is larger and bold; entries left empty by a short
  // heading just leave their row blank.
  for (int I = 0; I < 3; ++I)
    Texto(B, "rllPrefeitura" + std::to_string(I + 1), 120, 6 + I * 20, 380, 16, Linhas[I], I == 0 ? 11 : 9,
          I == 0, Centro);
  Caixa(B, 505, 0, 120, 76);
  Texto(B, "", 509, 4, 112, 10, "Série do Documento", Legenda, true, Centro);
  Texto(B, "", 509, 26, 112, 12, "Nota FIscal de Serviço", Valor, false, Centro);
  Texto(B, "", 509, 40, 112, 12, "Eletrônica - NFS-e", Valor, false, Centro);
  Texto(B, "", 629, 4, 112, 10, "Número do Documento", Legenda, true, Centro);
  Texto(B, "rllNumNF0", 629, 30, 112, 18, FNFSe.Numero, 12, true, Centro);
}

// The issuer's data come from the print settings, not from the note; the note supplies the dates,
// the verification code and the link. Company name and trade name each have a row of their own, so
// neither stands in for the other here.
void TfrlXDANFSeRLISSnet::MontaPrestador() {
  Rel::TBanda& B = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlbPrestador", 160);
  const TPrestadorConfig& P = FDANFSe.Prestador;
  Caixa(B, 0, 0, LarguraISSnet, 158);
  Texto(B, "", 4, 2, 400, 12, "Dados do Prestador de Serviço", 9, true);
  Rel::TImagem& Logo = B.Adiciona<Rel::TImagem>("rliPrestLogo", 4, 18, 100, 80);
  Logo.Centralizada = true;
  Logo.Escalonada = true;
  TDFeReportFortes::CarregaLogo(Logo, P.Logo);
  Texto(B, "rllPrestNome", 110, 18, 420, 14, P.RazaoSocial, 9, true);
  Texto(B, "rllPrestNomeFantasia", 110, 33, 420, 12, P.NomeFantasia, Valor);
  Memo(B, "rlmPrestEndereco", 110, 47, 420, 36, EnderecoPrestador(), Valor);
  Campo(B, "rllPrestCNPJ", 110, 86, 50, 140, "CPF/CNPJ:", FormataCnpjOuCpf(P.CNPJ));
  Campo(B, "rllPrestInscMunicipal", 300, 86, 30, 100, "I.M.:", P.InscricaoMunicipal);
  Campo(B, "rllPrestInscEstadual", 430, 86, 30, 100, "I.E.:", P.InscricaoEstadual);
  Campo(B, "rllResponsavelRetencao", 110, 102, 130, 290, "Responsável pela Retenção", TextoResponsavelRetencao());
  Texto(B, "", 4, 120, 170, 10, "Data de Geração da NFS-e", Legenda, true);
  Texto(B, "rllDataGeracao", 4, 132, 170, 12, FormatDateTime("dd/mm/yyyy hh:nn:ss", FNFSe.DataEmissao), Valor);
  Texto(B, "", 180, 120, 170, 10, "Data de Competência/Emissão", Legenda, true);
  // A competence date of zero counts as not set and leaves the field blank.
  Texto(B, "rllCompetencia", 180, 132, 170, 12,
        FNFSe.Competencia > 0 ? FormatDateTime("dd/mm/yyyy", FNFSe.Competencia) : std::string(), Valor);
  Texto(B, "", 360, 120, 170, 10, "Cód de Autenticidade", Legenda, true);
  Texto(B, "rllCodVerificacao", 360, 132, 270, 12, FNFSe.CodigoVerificacao, Valor);
  // The code spans 620 to 740, to the right of the texts, which end at 530 beside it. The object
  // is always created and is hidden when the note has no link.
  Rel::TCodigoBarras& QR = B.Adiciona<Rel::TCodigoBarras>("imgQRCode", 620, 18, 120, 120);
  QR.Tipo = Rel::TTipoCodigoBarras::QRCode;
  QR.ZonaSilenciosa = 1;
  QR.Texto = FNFSe.Link;
  QR.Visivel = !FNFSe.Link.empty();
}

// The cells are a table of position, object name, caption and content. Each gets its caption at Y
// and its value 12 below, so a field is added or moved by editing one row.
void TfrlXDANFSeRLISSnet::MontaDadosNota() {
  Rel::TBanda& B = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlbDadosNota", 100);
  const TDadosServico& S = FNFSe.Servico;
  Caixa(B, 0, 0, LarguraISSnet, 98);
  Texto(B, "", 4, 2, 400, 12, "Identificação da Nota Fiscal Eletrônica", 9, true);
  const struct {
    double X, Y;
    const char* Nome;
    const char* Rotulo;
    std::string Conteudo;
  } Celulas[] = {
      {4, 18, "rllNaturezaOperacao", "Natureza da Operação", TextoNaturezaOperacao()},
      {380, 18, "rllNumRps", "Número do RPS", FNFSe.IdentificacaoRps.Numero},
      {560, 18, "rllSerieRps", "Série do RPS", "RPS - Recibo Provisórios de Serviço"},
      {4, 56, "rllDataRps", "Data de Emissão do RPS", FNFSe.DataEmissaoRps > 0 ? FormatDateTime("dd/mm/yyyy", FNFSe.DataEmissaoRps) : ""},
      {200, 56, "rllLocalServicos", "Local dos Serviços", S.MunicipioPrestacaoServico},
      {480, 56, "rllMunicipioIncidencia", "Município Incidência", S.xMunicipioIncidencia},
  };
  for (const auto& C : Celulas) {
    Texto(B, "", C.X, C.Y, 180, 10, C.Rotulo, Legenda, true);
    // The cell at 560 is narrowed to 180 and ends at 740; with 270 it would run to 830, past the
    // box. The memo's height of 24 leaves room for a long text to wrap.
    Memo(B, C.Nome, C.X, C.Y + 12, C.X == 560 ? 180 : 270, 24, C.Conteudo, Valor);
  }
}

// Registrations, complement, phone and e-mail fall back to the taker data of the print settings
// when the note leaves them empty. Name, postal code, city and state are taken from the note
// alone.
void TfrlXDANFSeRLISSnet::MontaTomador() {
  Rel::TBanda& B = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlbTomador", 145);
  const TDadosTomador& T = FNFSe.Tomador;
  const TTomadorConfig& Op = FDANFSe.Tomador;
  Caixa(B, 0, 0, LarguraISSnet, 143);
  Texto(B, "", 4, 2, 400, 12, "Dados do Tomador de Serviço", 9, true);
  Campo(B, "rllTomaNome", 4, 20, 90, 640, "Nome/Razão Social:", T.RazaoSocial);
  // A foreign tax number on the note wins over the CPF or CNPJ and changes the caption with it, so
  // the two must be decided by the same flag.
  const bool ComNif = !T.IdentificacaoTomador.Nif.empty();
  Campo(B, "rllTomaCNPJ", 4, 38, 50, 180, ComNif ? "NIF:" : "CPF/CNPJ:",
        ComNif ? T.IdentificacaoTomador.Nif : DocumentoTomadorPorTamanho());
  Campo(B, "rllTomaInscMunicipal", 260, 38, 30, 180, "I.M.:",
        T.IdentificacaoTomador.InscricaoMunicipal.empty() ? Op.InscricaoMunicipal
                                                           : T.IdentificacaoTomador.InscricaoMunicipal);
  Campo(B, "rllTomaInscEstadual", 500, 38, 30, 200, "I.E.:",
        T.IdentificacaoTomador.InscricaoEstadual.empty() ? Op.InscricaoEstadual
                                                          : T.IdentificacaoTomador.InscricaoEstadual);
  Campo(B, "rllTomaEndereco", 4, 56, 50, 680, "Endereço:", EnderecoTomador(true));
  Campo(B, "rllTomaComplemento", 4, 74, 65, 300, "Complemento:",
        T.Endereco.Complemento.empty() ? Op.Complemento : T.Endereco.Complemento);
  Campo(B, "rllTomaCEP", 500, 74, 30, 200, "CEP:", FormataCepPreenchido(T.Endereco.CEP));
  Campo(B, "rllTomaMunicipio", 4, 92, 55, 300, "Município:", T.Endereco.xMunicipio);
  Campo(B, "rllTomaUF", 500, 92, 20, 100, "UF:", T.Endereco.UF);
  Campo(B, "rllTomaFone", 4, 110, 50, 230, "Telefone:",
        FormataTelefonePorTamanho(T.Contato.Telefone.empty() ? Op.Fone : T.Contato.Telefone, ""));
  Campo(B, "rllTomaEmail", 300, 110, 40, 400, "E-mail:", T.Contato.Email.empty() ? Op.Email : T.Contato.Email);
}

// Builds both forms of the service section and shows one: the free description in a detail band,
// or a table of items in a sub-detail. Both depend on Detalhar with opposite signs, so they cannot
// appear together.
void TfrlXDANFSeRLISSnet::MontaServicos() {
  const bool Detalhar = DetalharServico();
  Rel::TBanda& Titulo = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlbTituloServicos", 27);
  Caixa(Titulo, 0, 0, LarguraISSnet, 25);
  Texto(Titulo, "", 4, 6, 400, 14, "Descrição dos Serviços", 9, true);
  Rel::TBanda& Itens = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Detalhe, "rlbItens", 26);
  Itens.Visivel = !Detalhar;
  Itens.PodeDividir = true;
  // The memo starts 18 high and is set to size itself to its text, with the band allowed to
  // divide, because the description has no length limit here.
  Memo(Itens, "rlmDescricao", 4, 4, LarguraISSnet - 8, 18, FNFSe.Servico.Discriminacao, Valor).AutoTamanho = true;

  Rel::TSubDetalhe& Sub = RLNFSe.AdicionaSubDetalhe("subItens");
  Sub.Visivel = Detalhar;
  const TItemServicoCollection& Lista = FNFSe.Servico.ItemServico;
  // The count is asked for through a callback, and the list is captured by reference into the note
  // rather than copied.
  Sub.Registros = [&Lista] { return static_cast<int>(Lista.Count()); };
  Rel::TBanda& Cabecalho = Sub.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlbHeaderItens", 16);
  Texto(Cabecalho, "", 4, 3, 60, 10, "Qtde", Legenda, true, Direita);
  Texto(Cabecalho, "", 80, 3, 420, 10, "Descrição", Legenda, true);
  Texto(Cabecalho, "", 510, 3, 110, 10, "Valor", Legenda, true, Direita);
  Texto(Cabecalho, "", 630, 3, 110, 10, "Total", Legenda, true, Direita);
  // Left positions and widths repeat those of the header band (4/60, 80/420, 510/110, 630/110);
  // change both together or the captions no longer stand over their columns.
  Rel::TBanda& Item = Sub.AdicionaBanda(Rel::TTipoBanda::Detalhe, "rlbItem", 18);
  Item.PodeDividir = true;
  Rel::TRotulo& Quantidade = Texto(Item, "rllQtde", 4, 3, 60, 12, "", Valor, false, Direita);
  Rel::TMemo& Descricao = Memo(Item, "rlmServico", 80, 3, 420, 12, "", Valor);
  Descricao.AutoTamanho = true;
  Rel::TRotulo& Unitario = Texto(Item, "rllValorUnitario", 510, 3, 110, 12, "", Valor, false, Direita);
  Rel::TRotulo& Total = Texto(Item, "rllValorTotal", 630, 3, 110, 12, "", Valor, false, Direita);
  Rel::TSubDetalhe* Nivel = &Sub;
  // Fills the same four objects anew for each item. The captured references denote objects owned
  // by the report, not locals of this method, so they stay valid after it returns as long as those
  // objects are not moved.
  Item.AntesDeImprimir = [&Lista, Nivel, &Quantidade, &Descricao, &Unitario, &Total](Rel::TBanda&, bool&) {
    TItemServicoCollectionItem& I = Lista.PegaItem(static_cast<size_t>(Nivel->RegistroAtual()));
    // Runs before the texts are set, so that a total of zero is already replaced. It writes into
    // the note's own item, even though the list is const here. ISS is left out because this table
    // has no column for it.
    CompletaItem(I, false);
    Quantidade.Texto = Dinheiro(I.Quantidade);
    Descricao.Texto = I.Descricao;
    Unitario.Texto = Dinheiro(I.ValorUnitario);
    Total.Texto = Dinheiro(I.ValorTotal);
  };
}

// Adds the construction band and the tax grid. The amounts are printed as the note holds them;
// nothing is summed or checked here.
void TfrlXDANFSeRLISSnet::MontaValores() {
  const TDadosConstrucaoCivil& Obra = FNFSe.ConstrucaoCivil;
  const std::string Aviso = AvisoAmbiente();
  Rel::TBanda& Construcao = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Sumario, "rlbConstrucao", 50);
  // The warning is printed inside this band, at 31, so the band must also appear for a note
  // without construction data when there is a warning to show.
  Construcao.Visivel = !Obra.CodigoObra.empty() || !Obra.Art.empty() || !Aviso.empty();
  Caixa(Construcao, 0, 0, LarguraISSnet, 48);
  Texto(Construcao, "", 4, 2, 300, 12, "Construção Civil", 9, true);
  Campo(Construcao, "rllCodigoObra", 4, 16, 75, 250, "Código da Obra:", Obra.CodigoObra);
  Campo(Construcao, "rllCodigoArt", 380, 16, 60, 300, "Código ART:", Obra.Art);
  Rel::TRotulo& Msg =
      Texto(Construcao, "rllMsgTeste", 0, 31, LarguraISSnet, 16, Aviso, 12, true, Centro);
  Msg.Fonte.Cor = Rel::Cor(0xFF, 0, 0);
  Msg.Visivel = !Aviso.empty();

  Rel::TBanda& B = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Sumario, "rlbValores", 130);
  const TDadosServico& S = FNFSe.Servico;
  const TValores& V = S.Valores;
  Caixa(B, 0, 0, LarguraISSnet, 128);
  Texto(B, "", 4, 2, 300, 12, "Detalhamento dos Tributos", 9, true);
  const struct {
    const char* Nome;
    const char* Rotulo;
    std::string Conteudo;
  } Celulas[] = {
      {"rllAtividade", "Atividade do Município", FNFSe.DescricaoCodigoTributacaoMunicipio},
      {"rllAliquota", "Alíquota", FDANFSe.FormataAliquota(V.Aliquota)},
      {"rllItemLista", "Item da LC116/2003", S.ItemListaServico},
      {"rllCodigoNbs", "Cód. NBS", S.CodigoNbs},
      {"rllCodigoCnae", "Cód. CNAE", S.CodigoCnae},
      {"rllValorServicos", "Valor Total dos Serviços", Moeda(V.ValorServicos)},
      {"rllDescIncondicionado", "Desconto Incondicionado", Moeda(V.DescontoIncondicionado)},
      {"rllValorDeducoes", "Deduções Base Cáculo", Moeda(V.ValorDeducoes)},
      {"rllBaseCalculo", "Base de Cáculo", Moeda(V.BaseCalculo)},
      {"rllValorIss", "Total do ISSQN", Moeda(V.ValorIss)},
      {"rllIssRetido", "ISSQN Retido", TextoIssRetido()},
      {"rllDescCondicionado", "Desconto Condicionado", Moeda(V.DescontoCondicionado)},
      {"rllValorPis", "PIS", Moeda(V.ValorPis)},
      {"rllValorCofins", "COFINS", Moeda(V.ValorCofins)},
      {"rllValorInss", "INSS", Moeda(V.ValorInss)},
      {"rllValorIr", "IRRF", Moeda(V.ValorIr)},
      {"rllValorCsll", "CSLL", Moeda(V.ValorCsll)},
      {"rllOutrasRetencoes", "Outras Retenções", Moeda(V.OutrasRetencoes)},
      {"rllValorIssRetido", "Valor ISSQN Retido", Moeda(V.ValorIssRetido)},
      {"rllValorLiquido", "Valor Líquido da Nota Fiscal", Moeda(V.ValorLiquidoNfse)},
  };
  // Five columns of 745 / 5 = 149 each.
  constexpr double Coluna = LarguraISSnet / 5;
  // The table order sets the place, row by row. Entry 13, COFINS, gets 13 % 5 = 3, so X is 447,
  // and 13 / 5 = 2 in integer division, so Y is 72. The fourth row ends at 128, the height of the
  // box; a further row needs a taller box and band as well as a higher loop limit.
  for (int I = 0; I < 20; ++I) {
    const double X = (I % 5) * Coluna;
    const double Y = 16 + (I / 5) * 28;
    Caixa(B, X, Y, Coluna, 28);
    Texto(B, "", X + 3, Y + 2, Coluna - 6, 10, Celulas[I].Rotulo, Legenda, true);
    Texto(B, Celulas[I].Nome, X + 3, Y + 14, Coluna - 6, 12, Celulas[I].Conteudo, Valor, false, Direita);
  }
}

// Composes the additional information without the incidence line, as the tax data already have a
// city field in the note section, and with the engine's text ahead of the note's.
void TfrlXDANFSeRLISSnet::MontaRodape() {
  Rel::TBanda& Adicionais = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Sumario, "rlbAdicionais", 50);
  Caixa(Adicionais, 0, 0, LarguraISSnet, 48);
  Texto(Adicionais, "", 4, 2, 300, 12, "Informações Adicionais", 9, true);
  Memo(Adicionais, "rmlOutrasInformacoes", 4, 16, LarguraISSnet - 8, 30,
       OutrasInformacoes(FQuebraDeLinha, false, false), Valor)
      .AutoTamanho = true;

  Rel::TBanda& Linha = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Sumario, "RLBand1", 23);
  Texto(Linha, "rllDataHoraImpressao", 4, 1, 450, 10, LinhaImpressao(), Legenda);
  Texto(Linha, "rllSistema", 400, 1, LarguraISSnet - 404, 10, LinhaSistema(), Legenda, false,
        Direita);
  Texto(Linha, "rllSite", 4, 12, LarguraISSnet - 8, 10, FDANFSe.Site, Legenda);

  // Comes last, after the other summary bands, and is given the width so that the stub matches
  // this layout's boxes.
  MontaCanhoto(LarguraISSnet);
}

}  // namespace NFSe
