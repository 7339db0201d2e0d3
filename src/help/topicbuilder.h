#pragma once
// The body of one topic, read line by line: paragraphs, sub-headings,
// bullets, samples and inline markup, as far as the topic's limits allow.

#include "help/helpfile.h"
#include "help/helpfile_internal.h"

namespace help::detail {

class TopicBuilder {
  public:
    // The topic being read; its header fields are set by the file reader.
    Topic &topic() { return topic_; }

    // One body line, as read (without its line end).
    void AddLine(const QString &rawLine);
    // The topic as read, with what it could hold; the builder is spent.
    Topic Finish();

  private:
    void Add(Span::Kind kind, const QString &text);
    void AddLink(Span link);
    void ParseInline(const QString &line);
    void Close();
    bool Start(Block::Kind kind);
    void AddSampleLine(const QString &line);

    Topic topic_;
    Block current_;
    bool open_ = false;
    bool bold_ = false;
    int blankSampleLines_ = 0; // inside a sample, kept once a line follows
    Budget budget_{kTopicLimits};
};

} // namespace help::detail
