/*
 * Builds the portrait page of a service note from bands with fixed coordinates. The constructor
 * runs the Monta methods from the page header down to the receipt stub, and they take their values
 * from the note and the print settings through the base class. Parts that do not apply are hidden
 * rather than moved, so the rest of the page keeps its place. Item rows are filled by a callback
 * during printing, which reads the note again, so the note must outlive the report. The line-break
 * marker has to be set before construction.
 */
#include "nfse/impressao/DANFSeRLRetrato.h"

#include "fiscal/core/Formatacao.h"
#include "fiscal/impressao/DFeReportFortes.h"
#include "fiscal/impressao/DesenhoDFe.h"
#include "nfse/core/VEZuNFSeXDANFSeClass.h"

namespace NFSe {

namespace {

using namespace DesenhoDFe;
using namespace TextosDANFSe;
using namespace MedidasDANFSe;
using Rel::TAlinhamento;

// Being a double, it divides without truncation: a fifth is 150.2 and a third about 250.33, the
// column widths used in MontaValores.
constexpr double LarguraRetrato = 751;  // the A4 width inside margins of 6 and 5.1 mm


}  // namespace

// The document title keeps the number as the note has it, while the page header prints it padded
// to eleven digits: "123" is 123 in the title and 00000000123 on the page.
TfrlXDANFSeRLRetrato::TfrlXDANFSeRLRetrato(const TNFSe& NFSe, const TVEZuNFSeXDANFSeClass& DANFSe)
    : TfrlXDANFSeRL(NFSe, DANFSe) {
  RLNFSe.Titulo = "NFS-e: " + FNFSe.Numero;
  TDFeReportFortes::ConfiguraMargens(RLNFSe, FDANFSe);
  MontaCabecalho();
  MontaPrestador();
  MontaTomador();
  MontaServicos();
  MontaValores();
  MontaOutrasInformacoes();
  MontaRodape();
}

// The logo ends at 154, the city heading runs from 160 to 600, and the box with number, date and
// page starts at 604. Below the line at 108 come the competence, RPS, place and verification
// fields, in rows 22 apart.
void TfrlXDANFSeRLRetrato::MontaCabecalho() {
  Rel::TBanda& B = RLNFSe.AdicionaBanda(Rel::TTipoBanda::CabecalhoPagina, "rlbCabecalho", 219);
  Caixa(B, 0, 0, LarguraRetrato, 212);
  Rel::TImagem& Logo = B.Adiciona<Rel::TImagem>("rliLogo", 4, 4, 150, 100);
  Logo.Centralizada = true;
  Logo.Escalonada = true;
  TDFeReportFortes::CarregaLogo(Logo, FDANFSe.Logo);
  // Each ";" of the heading becomes a line break in one memo, so the number of lines is not fixed;
  // what limits them is the height of 62.
  Memo(B, "rlmPrefeitura", 160, 4, 440, 62, TrocaQuebra(FDANFSe.Prefeitura, ";"), 10, true, Centro);
  Texto(B, "", 160, 72, 440, 18, "Nota Fiscal de Serviço Eletrônica - NFS-e", 11, true, Centro);

  Caixa(B, 604, 0, LarguraRetrato - 604, 106);
  Texto(B, "", 608, 4, 140, 10, "Número da Nota", Legenda, true);
  Texto(B, "rllNumNF0", 608, 15, 140, 16, OnzeDigitos(FNFSe.Numero), 10, true);
  Texto(B, "", 608, 36, 140, 10, "Data e Hora de Emissão", Legenda, true);
  // The hour alone decides the format: 14:05 is printed with its time, while an hour of 0 is taken
  // as a date without time.
  const bool ComHora = DecodeTime(FNFSe.DataEmissao).Hora != 0;
  Texto(B, "rllEmissao", 608, 47, 140, 14,
        FormatDateTime(ComHora ? "dd/mm/yyyy hh:nn:ss" : "dd/mm/yyyy", FNFSe.DataEmissao), Valor);
  Texto(B, "", 608, 72, 40, 12, "Página", Legenda, true);
  auto& Pagina = B.Adiciona<Rel::TInfoSistema>("rllPageNumber", 648, 72, 100, 12);
  Pagina.Info = Rel::TTipoInfo::PaginaDeTotal;
  Pagina.Fonte.Tamanho = Valor;

  Rel::TLinha& Linha = B.Adiciona<Rel::TLinha>("", 0, 108, LarguraRetrato, 1);
  Linha.Orientacao = Rel::TOrientacaoLinha::Horizontal;
  Campo(B, "rllCompetencia", 4, 114, 70, 160, "Competência:", Competencia(FNFSe.Competencia));
  const TIdentificacaoRps& Rps = FNFSe.IdentificacaoRps;
  // The slash appears only with a series: number 12 and series A give "12/A", and without a series
  // just "12".
  Campo(B, "rllNumRps", 250, 114, 70, 160, "Num. RPS/Ser.:",
        Rps.Numero + (Rps.Serie.empty() ? "" : "/" + Rps.Serie));
  Campo(B, "rllNFSeSubstituida", 480, 114, 120, 140, "Número NFSe substituída:", FNFSe.NfseSubstituida);
  Rel::TRotulo& Municipio =
      Campo(B, "rllMunicipioPrestacaoServico", 4, 136, 160, 580, "Município de Prestação do Serviço:",
            FNFSe.Servico.MunicipioPrestacaoServico);
  Municipio.Visivel = ImprimeMunicipioPrestacao();
  // Campo returns only the value, so its caption is looked up by the name Campo gives it, the
  // value's name plus "Rotulo". The result is used unchecked: renaming the field above means
  // renaming it here too.
  B.Procura("rllMunicipioPrestacaoServicoRotulo")->Visivel = Municipio.Visivel;
  // Only the caption depends on the provider; the same field of the note is printed under either
  // name.
  Campo(B, "rllCodVerificacao", 4, 158, 110, 630,
        FDANFSe.Provedor == TnfseProvedor::proPadraoNacional ? "Chave de Acesso:" : "Código de Verificação:",
        FNFSe.CodigoVerificacao);
}

// Issuer data come from the print settings. There is a single name row, so NomePrestador chooses
// between company and trade name, and the address memo takes the remaining width, from 110 to 747.
void TfrlXDANFSeRLRetrato::MontaPrestador() {
  Rel::TBanda& B = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlbPrestador", 104);
  const TPrestadorConfig& P = FDANFSe.Prestador;
  Caixa(B, 0, 0, LarguraRetrato, 102);
  Texto(B, "", 0, 2, LarguraRetrato, 14, "PRESTADOR DE SERVIÇOS", 9, true, Centro);
  Rel::TImagem& Logo = B.Adiciona<Rel::TImagem>("rliPrestLogo", 4, 18, 100, 80);
  Logo.Centralizada = true;
  Logo.Escalonada = true;
  TDFeReportFortes::CarregaLogo(Logo, P.Logo);
  Campo(B, "rllPrestNome", 110, 20, 90, 540, "Nome/Razão Social:", NomePrestador());
  Campo(B, "rllPrestCNPJ", 110, 36, 50, 160, "CPF/CNPJ:", FormataCnpjOuCpf(P.CNPJ));
  Campo(B, "rllPrestInscMunicipal", 330, 36, 20, 160, "IM:", P.InscricaoMunicipal);
  Campo(B, "rllPrestInscEstadual", 520, 36, 20, 200, "IE:", P.InscricaoEstadual);
  Memo(B, "rlmPrestEndereco", 110, 52, 637, 46, EnderecoPrestador(), Valor);
}

// Registrations, complement, phone and e-mail come from the note first and from the taker settings
// when the note has none. Name, city and state have no such fallback.
void TfrlXDANFSeRLRetrato::MontaTomador() {
  Rel::TBanda& B = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlbTomador", 102);
  const TDadosTomador& T = FNFSe.Tomador;
  const TTomadorConfig& Op = FDANFSe.Tomador;
  Caixa(B, 0, 0, LarguraRetrato, 100);
  Texto(B, "", 0, 2, LarguraRetrato, 14, "TOMADOR DE SERVIÇOS", 9, true, Centro);
  Campo(B, "rllTomaNome", 4, 18, 90, 650, "Nome/Razão Social:", T.RazaoSocial);
  // Decides caption and content together, so that a foreign number is never printed under the
  // CPF/CNPJ caption nor put through its formatting.
  const bool ComNif = !T.IdentificacaoTomador.Nif.empty();
  Campo(B, "rllTomaCNPJ", 4, 32, 50, 180, ComNif ? "NIF:" : "CPF/CNPJ:",
        ComNif ? T.IdentificacaoTomador.Nif : FormataCnpjOuCpf(T.IdentificacaoTomador.CpfCnpj));
  Campo(B, "rllTomaInscMunicipal", 250, 32, 90, 140, "Inscrição Municipal:",
        T.IdentificacaoTomador.InscricaoMunicipal.empty() ? Op.InscricaoMunicipal
                                                           : T.IdentificacaoTomador.InscricaoMunicipal);
  Campo(B, "rllTomaInscEstadual", 500, 32, 90, 150, "Inscrição Estadual:",
        T.IdentificacaoTomador.InscricaoEstadual.empty() ? Op.InscricaoEstadual
                                                          : T.IdentificacaoTomador.InscricaoEstadual);
  Campo(B, "rllTomaEndereco", 4, 46, 50, 690, "Endereço:", EnderecoTomador(true));
  Campo(B, "rllTomaComplemento", 4, 60, 65, 220, "Complemento:",
        T.Endereco.Complemento.empty() ? Op.Complemento : T.Endereco.Complemento);
  Campo(B, "rllTomaMunicipio", 300, 60, 55, 240, "Município:", T.Endereco.xMunicipio);
  Campo(B, "rllTomaUF", 620, 60, 20, 100, "UF:", T.Endereco.UF);
  Campo(B, "rllTomaFone", 4, 74, 50, 230, "Telefone:",
        FormataTelefonePorTamanho(T.Contato.Telefone.empty() ? Op.Fone : T.Contato.Telefone, ""));
  Campo(B, "rllTomaEmail", 300, 74, 40, 400, "e-mail:", T.Contato.Email.empty() ? Op.Email : T.Contato.Email);
}

// Adds the free description and the item table, and makes one of them visible. Here the section
// title belongs to the description and is hidden with it, since the table brings its own header
// band.
void TfrlXDANFSeRLRetrato::MontaServicos() {
  const bool Detalhar = DetalharServico();
  Rel::TBanda& Titulo = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlbDiscriminacao", 18);
  Titulo.Visivel = !Detalhar;
  Caixa(Titulo, 0, 0, LarguraRetrato, 18);
  Texto(Titulo, "", 0, 3, LarguraRetrato, 12, "DISCRIMINAÇÃO DOS SERVIÇOS", 9, true, Centro);
  Rel::TBanda& Itens = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Detalhe, "rlbItens", 20);
  Itens.Visivel = !Detalhar;
  Itens.PodeDividir = true;
  Rel::TMemo& Discriminacao = Memo(Itens, "rlmDescricao", 4, 3, LarguraRetrato - 8, 14,
                                   FNFSe.Servico.Discriminacao, Valor);
  Discriminacao.AutoTamanho = true;

  Rel::TSubDetalhe& Sub = RLNFSe.AdicionaSubDetalhe("subItens");
  Sub.Visivel = Detalhar;
  const TItemServicoCollection& Lista = FNFSe.Servico.ItemServico;
  Sub.Registros = [&Lista] { return static_cast<int>(Lista.Count()); };
  Rel::TBanda& Cabecalho = Sub.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlbHeaderItens", 18);
  Caixa(Cabecalho, 0, 0, LarguraRetrato, 18);
  // One table of left edge, width and caption drives both the header and the item row, so the
  // columns line up. Entry 0 is the description; entries 1 to 5 are the numeric columns.
  const struct {
    double X, L;
    const char* Rotulo;
  } Colunas[] = {{4, 330, "Descrição"},      {336, 80, "Valor Unitário"},       {418, 60, "Qtde"},
                 {480, 90, "Valor do Serviço"}, {572, 95, "Base de Cálculo (%)"}, {669, 78, "ISS"}};
  for (const auto& C : Colunas)
    Texto(Cabecalho, "", C.X, 4, C.L, 10, C.Rotulo, Legenda, true, C.X == 4 ? TAlinhamento::Esquerda : Direita);
  Rel::TBanda& Item = Sub.AdicionaBanda(Rel::TTipoBanda::Detalhe, "rlbItem", 16);
  Item.PodeDividir = true;
  Rel::TMemo& Descricao = Memo(Item, "rlmServico", 4, 2, 330, 12, "", Valor);
  Descricao.AutoTamanho = true;
  Rel::TRotulo* Valores[5];
  for (int I = 0; I < 5; ++I)
    Valores[I] = &Texto(Item, "rllItemValor" + std::to_string(I), Colunas[I + 1].X, 2, Colunas[I + 1].L, 12,
                        "", Valor, false, Direita);
  Rel::TSubDetalhe* Nivel = &Sub;
  // Valores is captured by copy because the array is local to this method; a reference to it would
  // dangle by the time the report prints. The objects its pointers lead to belong to the report.
  Item.AntesDeImprimir = [&Lista, Nivel, &Descricao, Valores](Rel::TBanda&, bool&) {
    TItemServicoCollectionItem& I = Lista.PegaItem(static_cast<size_t>(Nivel->RegistroAtual()));
    // Must precede the reading of the numbers below, as it fills in a zero total and, with true, a
    // zero ISS. The results are stored in the note's item and remain there after printing.
    CompletaItem(I, true);
    Descricao.Texto = I.Descricao;
    // The order has to follow columns 1 to 5 of Colunas; a swap here would put amounts under the
    // wrong caption without any error.
    const double Numeros[] = {I.ValorUnitario, I.Quantidade, I.ValorTotal, I.BaseCalculo, I.ValorISS};
    for (int J = 0; J < 5; ++J) Valores[J]->Texto = Dinheiro(Numeros[J]);
  };
}

// A single band of 366 holds, from top to bottom, the service code, the construction data, the
// federal taxes, three columns of details, the total and the warning. The coordinates are
// absolute, so making one block taller means shifting those below it.
void TfrlXDANFSeRLRetrato::MontaValores() {
  Rel::TBanda& B = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Sumario, "rlbISSQN", 366);
  const TDadosServico& S = FNFSe.Servico;
  const TValores& V = S.Valores;
  Caixa(B, 0, 0, LarguraRetrato, 366);

  Rel::TRotulo& RotuloServico = Texto(B, "rllCodigoServico", 4, 2, 300, 10, "Código do Serviço:", Legenda, true);
  Rel::TMemo& MemoServico = Memo(B, "rlmCodServico", 4, 13, LarguraRetrato - 8, 24, "", Valor);
  Rel::TRotulo& RotuloTributacao = Texto(B, "rllCodTributacaoMunicipio", 4, 40, 300, 10,
                                         "Código de Tributação do Município:", Legenda, true);
  Rel::TMemo& MemoTributacao = Memo(B, "rlmCodTributacaoMunicipio", 4, 51, LarguraRetrato - 8, 22, "", Valor);
  // Starts with everything hidden except the service memo, which is empty; each case below shows
  // just what it fills. With no list text, no items and no activity, the area stays blank.
  RotuloServico.Visivel = RotuloTributacao.Visivel = MemoTributacao.Visivel = false;
  // Without a list description on the service itself, the codes are gathered from the items, one
  // "code - description" line per item, repeated codes included.
  if (S.xItemListaServico.empty() && S.ItemServico.Count() > 0) {
    RotuloServico.Visivel = true;
    std::vector<std::string> Linhas;
    for (size_t I = 0; I < S.ItemServico.Count(); ++I) {
      const TItemServicoCollectionItem& Item = S.ItemServico.PegaItem(I);
      Linhas.push_back(Item.ItemListaServico + " - " + Item.xItemListaServico);
    }
    MemoServico.Texto = JuntaLinhas(Linhas);
  } else if (!S.xItemListaServico.empty()) {
    RotuloServico.Visivel = true;
    std::vector<std::string> Linhas;
    // The activity is an optional first line here; it becomes the sole content only in the last
    // case, when neither a list description nor items exist.
    if (!FDANFSe.Atividade.empty()) Linhas.push_back("Atividade: " + FDANFSe.Atividade);
    Linhas.push_back(S.ItemListaServico + " - " + S.xItemListaServico);
    MemoServico.Texto = JuntaLinhas(Linhas);
    if (!S.xCodigoTributacaoMunicipio.empty()) {
      RotuloTributacao.Visivel = MemoTributacao.Visivel = true;
      MemoTributacao.Texto = S.xCodigoTributacaoMunicipio;
    } else {
      // With no municipal code to show, the memo takes over that space: 24 * 2.5 = 60, so from 13
      // it reaches 73, exactly where the hidden memo would have ended (51 + 22).
      MemoServico.Altura = static_cast<int>(MemoServico.Altura * 2.5);
    }
  } else if (!FDANFSe.Atividade.empty()) {
    RotuloServico.Visivel = true;
    RotuloServico.Texto = "Atividade:";
    MemoServico.Texto = FDANFSe.Atividade;
  }

  const TDadosConstrucaoCivil& Obra = FNFSe.ConstrucaoCivil;
  const bool ComObra = !Obra.CodigoObra.empty() || !Obra.Art.empty();
  // Collects title, line, both values and both captions, so that one flag switches the whole
  // block. An object added to the block must be added to this list as well, or it stays visible
  // without construction data. The space from 76 to 110 is kept either way.
  std::vector<Rel::TObjeto*> DaObra{
      &Texto(B, "rllConstrucao", 0, 76, LarguraRetrato, 12, "DETALHAMENTO ESPECIFICO DA CONSTRUÇÃO CIVIL", 8, true,
             Centro),
      &B.Adiciona<Rel::TLinha>("rlsLinhaObra", 0, 90, LarguraRetrato, 1)};
  DaObra.push_back(&Campo(B, "rllCodigoObra", 4, 94, 75, 290, "Código da Obra:", Obra.CodigoObra));
  DaObra.push_back(B.Procura("rllCodigoObraRotulo"));
  DaObra.push_back(&Campo(B, "rllCodigoArt", 380, 94, 60, 300, "Código ART:", Obra.Art));
  DaObra.push_back(B.Procura("rllCodigoArtRotulo"));
  for (Rel::TObjeto* O : DaObra) O->Visivel = ComObra;

  B.Adiciona<Rel::TLinha>("", 0, 110, LarguraRetrato, 1);
  Texto(B, "", 0, 113, LarguraRetrato, 12, "TRIBUTOS FEDERAIS", 8, true, Centro);
  const struct {
    const char* Nome;
    const char* Rotulo;
    double Numero;
  } Federais[] = {{"rllValorPIS", "PIS (R$)", V.ValorPis},
                  {"rllValorCOFINS", "COFINS (R$)", V.ValorCofins},
                  {"rllValorIR", "IR (R$)", V.ValorIr},
                  {"rllValorINSS", "INSS (R$)", V.ValorInss},
                  {"rllValorCSLL", "CSLL (R$)", V.ValorCsll}};
  // Five boxes of 150.2 side by side; the fourth, INSS, starts at 3 * 150.2 = 450.6. The text
  // keeps 4 free on either side.
  for (int I = 0; I < 5; ++I) {
    const double X = I * (LarguraRetrato / 5);
    Caixa(B, X, 128, LarguraRetrato / 5, 28);
    Texto(B, "", X + 4, 130, LarguraRetrato / 5 - 8, 10, Federais[I].Rotulo, Legenda, true);
    Texto(B, Federais[I].Nome, X + 4, 142, LarguraRetrato / 5 - 8, 12, Dinheiro(Federais[I].Numero), Valor, false,
          Direita);
  }

  const double Coluna = LarguraRetrato / 3;
  // Draws one column of caption and value pairs. Rows start at 176 and are 21 apart, so the
  // seventh is at 302 and ends at 314, inside the frame that closes at 330. An eighth would end at
  // 335, beyond it.
  const auto Linhas = [&B](double X, const std::string& Titulo,
                           const std::vector<std::pair<std::string, std::string>>& Pares) {
    Caixa(B, X, 158, LarguraRetrato / 3, 172);
    Texto(B, "", X + 2, 160, LarguraRetrato / 3 - 4, 12, Titulo, 7, true, Centro);
    double Y = 176;
    for (const auto& [Rotulo, Conteudo] : Pares) {
      Texto(B, "", X + 4, Y, 150, 12, Rotulo, Legenda, true);
      Texto(B, "", X + 150, Y, LarguraRetrato / 3 - 154, 12, Conteudo, Valor, false, Direita);
      Y += 21;
    }
  };
  // The signs in the captions are only text: the net value is the one stored in the note, not the
  // result of the lines above it.
  Linhas(0, "Detalhamento de Valores - Prestador dos Serviços",
         {{"Valor dos Serviços", Dinheiro(V.ValorServicos)},
          {"(-) Desconto Incondicionado", Dinheiro(V.DescontoIncondicionado)},
          {"(-) Desconto Condicionado", Dinheiro(V.DescontoCondicionado)},
          {"(-) Retenções Federais", Dinheiro(V.RetencoesFederais)},
          {"(-) Outras Retenções", Dinheiro(V.OutrasRetencoes)},
          {"(-) ISS Retido", Dinheiro(V.ValorIssRetido)},
          {"(=) Valor Líquido", Dinheiro(V.ValorLiquidoNfse)}});
  // Starts at two thirds, about 500.67, leaving the middle third for the other information drawn
  // next.
  Linhas(2 * Coluna, "Cálculo do ISSQN devido no Município",
         {{"Valor dos Serviços", Dinheiro(V.ValorServicos)},
          {"(-) Deduções permitidas em Lei", Dinheiro(V.ValorDeducoes)},
          {"(-) Desconto Incondicionado", Dinheiro(V.DescontoIncondicionado)},
          {"(=) Base de Cálculo", Dinheiro(V.BaseCalculo)},
          {"(x) Alíquota (%)", FDANFSe.FormataAliquota(V.Aliquota)},
          {"ISS a reter:", TextoIssRetido()},
          {"(=) Valor ISS", Dinheiro(V.ValorIss)}});

  const double X = Coluna;
  Caixa(B, X, 158, Coluna, 172);
  Texto(B, "", X + 2, 160, Coluna - 4, 12, "Outras Informações", 7, true, Centro);
  // The national standard hides the nature of the operation and the cultural incentive, and takes
  // the Simples option from a different field of the note. The rows in between keep their
  // positions.
  const bool Nacional = FDANFSe.Provedor == TnfseProvedor::proPadraoNacional;
  const std::string Natureza = TextoNaturezaOperacao();
  Rel::TRotulo& RotuloNatureza = Texto(B, "rllNatOperacaoRotulo", X + 4, 176, Coluna - 8, 10,
                                       "Natureza da Operação", Legenda, true);
  Rel::TMemo& MemoNatureza = Memo(B, "rlmNaturezaOperacao", X + 4, 187, Coluna - 8, 34, Natureza, Valor);
  // The caption also goes when the text is empty, as it would stand over nothing; the memo needs
  // no such test.
  RotuloNatureza.Visivel = !Natureza.empty() && !Nacional;
  MemoNatureza.Visivel = !Nacional;
  Texto(B, "", X + 4, 224, Coluna - 8, 10, "Regime Especial de Tributação", Legenda, true);
  Texto(B, "rllRegimeEspecial", X + 4, 235, Coluna - 8, 12, TextoRegimeEspecial(), Valor);
  Texto(B, "", X + 4, 252, Coluna - 8, 10, "Opção Simples Nacional", Legenda, true);
  Texto(B, "rllOpcaoSimples", X + 4, 263, Coluna - 8, 12,
        Nacional ? DescreveOpcaoSimples(FNFSe.OptanteSN) : TextoSimNao(FNFSe.OptanteSimplesNacional), Valor);
  Texto(B, "rllIncentivadorCulturalRotulo", X + 4, 280, Coluna - 8, 10, "Incentivador Cultural", Legenda, true)
      .Visivel = !Nacional;
  Texto(B, "rllIncentivadorCultural", X + 4, 291, Coluna - 8, 12, TextoSimNao(FNFSe.IncentivadorCultural),
        Valor)
      .Visivel = !Nacional;

  Texto(B, "rllValorTotal", 4, 333, LarguraRetrato - 8, 14, "VALOR TOTAL DA NOTA = R$ " + Dinheiro(V.ValorTotalNotaFiscal),
        10, true, Direita);
  const std::string Aviso = AvisoAmbiente();
  // Lies at 348 to 364, in the last strip of the band below the total. Unlike the construction
  // block, it does not depend on the kind of note, only on there being a warning.
  Rel::TRotulo& Msg = Texto(B, "rllMsgTeste", 0, 348, LarguraRetrato, 16, Aviso, 12, true, Centro);
  Msg.Fonte.Cor = Rel::Cor(0xFF, 0, 0);
  Msg.Visivel = !Aviso.empty();
}

// Frame, caption and a memo that sizes itself to its text, which here includes the incidence line.
// A note with a link also gets a QR code at the right, and only then is the code object created.
void TfrlXDANFSeRLRetrato::MontaOutrasInformacoes() {
  Rel::TBanda& B = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Sumario, "rbOutrasInformacoes", 40);
  Rel::TCaixa& Moldura = Caixa(B, 0, 0, LarguraRetrato, 40);
  Texto(B, "", 4, 2, 300, 10, "OUTRAS INFORMAÇÕES", Legenda, true);
  Rel::TMemo& Outras = Memo(B, "rmlOutrasInformacoes", 4, 14, LarguraRetrato - 8, 24,
                            OutrasInformacoes(FQuebraDeLinha, true, false), Valor);
  Outras.AutoTamanho = true;
  if (!FNFSe.Link.empty()) {
    // Narrows the memo from 743 to 643, so it ends at 647, just before the code at 648.
    Outras.Largura = 643;
    // The band was made 40 high, but the frame now needs 96 to enclose the code, which reaches
    // from 3 to 93; the band therefore has to grow with its content.
    B.AutoTamanho = true;
    Moldura.Altura = 96;
    Rel::TCodigoBarras& QR = B.Adiciona<Rel::TCodigoBarras>("imgQRCode", 648, 3, 90, 90);
    QR.Tipo = Rel::TTipoCodigoBarras::QRCode;
    QR.ZonaSilenciosa = 1;
    QR.Texto = FNFSe.Link;
  }
}

// The print line has its time text at the left and the system text aligned to the right edge. The
// receipt stub follows as the last part of the page, at this layout's width.
void TfrlXDANFSeRLRetrato::MontaRodape() {
  Rel::TBanda& Linha = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Sumario, "RLBand1", 18);
  Texto(Linha, "rllDataHoraImpressao", 4, 3, 450, 12, LinhaImpressao(), Legenda);
  Texto(Linha, "rllSistema", 400, 3, LarguraRetrato - 404, 12, LinhaSistema(), Legenda, false,
        Direita);

  MontaCanhoto(LarguraRetrato);
}

}  // namespace NFSe
